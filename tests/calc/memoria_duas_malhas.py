#!/usr/bin/env python3
"""Hardy Cross iterations 1 and 2 of the two-loop network of MemoriaTest.cpp,
worked independently of the program, with the loops corrected one after the
other (each from the flows the loop before it corrected) and all at once (from
the flows the iteration started with). Hazen-Williams, hf = 10.64 L Q^1.85 /
(C^1.85 D^4.87), Q in m3/s. Prints, per mode, iteration and loop, the entries'
flows in L/s and head losses in m along the loop's sense, the sums and the
correction dQ in L/s (added along the loop's sense), to 3 decimals.

Run: python3 tests/calc/memoria_duas_malhas.py
"""

# pipe: (L m, D m, initial Q L/s, C); positive flow from the first node to the second
TRECHOS = {
    1: (300, 0.20, 60, 130),
    2: (250, 0.15, 30, 130),
    3: (200, 0.15, 40, 130),
    4: (220, 0.10, 30, 130),
    5: (180, 0.10, 10, 130),
    6: (310, 0.15, 20, 130),
    7: (260, 0.20, 50, 130),
}
ANEIS = [[1, 4, -6, -3], [2, 5, -7, -4]]  # signed pipe numbers along each loop


def coeficiente(L, D, C):
    return 10.64 * L / (C ** 1.85 * D ** 4.87)


def passo(entradas, q, R):
    """One loop's row of the table from the flows q (m3/s by pipe)."""
    linhas, soma_hf, soma_hfq = [], 0.0, 0.0
    for e in entradas:
        t, s = abs(e), (1 if e > 0 else -1)
        hf = s * R[t] * q[t] * abs(q[t]) ** 0.85
        hfq = R[t] * abs(q[t]) ** 0.85 / 1000  # m per L/s
        linhas.append((s * q[t] * 1000, hf))
        soma_hf += hf
        soma_hfq += hfq
    dq = -soma_hf / (1.85 * soma_hfq)  # L/s
    return linhas, soma_hf, soma_hfq, dq


def itera(simultanea, iteracoes=2):
    R = {t: coeficiente(L, D, C) for t, (L, D, Q, C) in TRECHOS.items()}
    q = {t: Q / 1000 for t, (L, D, Q, C) in TRECHOS.items()}
    for it in range(1, iteracoes + 1):
        inicio = dict(q)
        for k, entradas in enumerate(ANEIS, start=1):
            linhas, soma_hf, soma_hfq, dq = passo(entradas, inicio if simultanea else q, R)
            for e in entradas:
                q[abs(e)] += (1 if e > 0 else -1) * dq / 1000
            print(f"  iteracao {it} anel {k}:"
                  f" Q {' '.join(f'{v:.3f}' for v, _ in linhas)}"
                  f" | hf {' '.join(f'{h:.3f}' for _, h in linhas)}"
                  f" | soma hf {soma_hf:.3f} soma hf/Q {soma_hfq:.3f} dQ {dq:.3f}")
    print(f"  vazoes apos {iteracoes}: "
          + " ".join(f"{t}:{q[t] * 1000:.3f}" for t in sorted(q)))


for nome, simultanea in (("sucessiva", False), ("simultanea", True)):
    print(nome)
    itera(simultanea)
