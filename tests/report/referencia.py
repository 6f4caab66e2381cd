# Independent calculation of the results in tests/data's golden reports: the
# Hardy Cross balance and the results pass written out afresh, nothing shared.
import math


def resolve(lei, trechos, aneis, cotas, IH, T, TPC, NN, PC):
    """trechos: (JUNM, JUNJ, L m, D m, Q L/s, C, E mm); lei 1 Hazen-Williams, 2 universal,
    3 Hazen-Williams in EPANET's constants."""
    n = {1: 1.85, 2: 2.0, 3: 1.852}[lei]
    Q = [0.0] + [t[4] / 1000 for t in trechos]
    R = [0.0]
    for (_, _, L, D, q, C, E) in trechos:
        if lei == 1:
            R.append(10.64 * L / (C ** 1.85 * D ** 4.87))
        elif lei == 3:
            R.append(10.667 * L / (C ** 1.852 * D ** 4.871))
        else:
            Re = 4 * abs(q / 1000) / (3.1416 * D * 1e-6)
            fator = 0.434343 * math.log(E / (3.7 * D * 1000) + 5.74 / Re ** 0.9)
            R.append((0.203 * L / (9.806 * D ** 5)) / fator ** 2)

    IT = IH
    for it in range(1, IH + 1):
        convergidos = 0
        for anel in aneis:
            SH = sum((1 if K > 0 else -1) * math.copysign(R[abs(K)] * abs(Q[abs(K)]) ** n, Q[abs(K)])
                     for K in anel)
            SD = sum(n * R[abs(K)] * abs(Q[abs(K)]) ** (n - 1) for K in anel)
            DQ = SH / SD
            for K in anel:
                Q[abs(K)] += -DQ if K > 0 else DQ
            print(f"  iteração {it}: |DQ| {abs(DQ):.3e} (T {T}), |SH| {abs(SH):.3e} (TPC {TPC})")
            convergidos += abs(DQ) <= T or abs(SH) <= TPC
        if len(aneis) <= convergidos:
            IT = it
            break

    HF = [math.copysign(R[i] * abs(Q[i]) ** n, Q[i]) for i in range(len(Q))]
    cota = dict(enumerate(cotas, 1))
    P = {j: 999.0 for j in cota}
    P[NN] = PC
    pendente = True
    while pendente:
        pendente = False
        for i, (a, b, *_) in enumerate(trechos, 1):
            if P[a] < 999 <= P[b]:
                P[b] = P[a] - HF[i] + cota[a] - cota[b]
            elif P[b] < 999 <= P[a]:
                P[a] = P[b] + HF[i] - cota[a] + cota[b]
            elif P[a] >= 999 and P[b] >= 999:
                pendente = True

    print(f"IT = {IT}")
    for i, t in enumerate(trechos, 1):
        D = t[3]
        print(f"trecho {i}: Q {Q[i] * 1000:.6f} L/s, VEL {abs(Q[i]) * 1.273 / D ** 2:.6f}, "
              f"VMAX {0.6 + 1.5 * D!r}")
    for j in cota:
        print(f"nó {j}: COTAPIEZ {P[j] + cota[j]:.6f}, PRESSAO {P[j]:.6f}")
    print(f"comprimento {sum(t[2] for t in trechos)!r} m, "
          f"custo R$ {sum(632.37 * t[2] * t[3] ** 1.4 for t in trechos):.6f}")


print("triangulo-hazen-williams.DAT")
resolve(1, [(1, 2, 100, 0.15, 22, 130, 0.1), (2, 3, 150, 0.10, 2, 130, 0.1),
            (1, 3, 200, 0.25, 0, 130, 0.1)],
        [[1, 2, -3]], [100, 97.5, 95], IH=20, T=0.0001, TPC=0.001, NN=1, PC=25)
print("triangulo-hazen-williams-epanet.DAT")
resolve(3, [(1, 2, 100, 0.15, 22, 130, 0.1), (2, 3, 150, 0.10, 2, 130, 0.1),
            (1, 3, 200, 0.25, 0, 130, 0.1)],
        [[1, 2, -3]], [100, 97.5, 95], IH=20, T=0.0001, TPC=0.001, NN=1, PC=25)
print("quadrado-universal.DAT")
resolve(2, [(1, 2, 300, 0.2, 25, 0, 0.1), (2, 3, 250.7, 0.15, 12.5, 0, 0.05),
            (4, 3, 280, 0.15, 7.5, 0, 0.1), (1, 4, 260, 0.2, 17.5, 0, 0.1),
            (3, 5, 120, 0.1, 10, 0, 0.2)],
        [[1, 2, -3, -4]], [100, 98.25, 96, 99, 90.5], IH=30, T=0.00001, TPC=0.001, NN=2, PC=28.5)
