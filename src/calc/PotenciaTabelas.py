#!/usr/bin/env python3
# Writes PotenciaTabelas.cpp, the tables of the x^y kernel, worked out in
# 300-bit arithmetic: python3 PotenciaTabelas.py > PotenciaTabelas.cpp
import struct

from mpmath import log, mp, mpf, power

mp.prec = 300
N_LOG = 512
N_EXP = 128
INICIO = 0x3FE6A10000000000  # the pattern of 0x1.6a1p-1, just below sqrt(1/2)


def padrao(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def real(p):
    return struct.unpack("<d", struct.pack("<Q", p))[0]


def arredonda(v, passo):
    # v rounded to a multiple of passo (a power of two), as an exact mpf.
    return mp.nint(v / passo) * passo


linhas_log = []
for i in range(N_LOG):
    # Subinterval i holds the patterns INICIO + [i, i+1)·2^43.
    a = mpf(real(INICIO + (i << 43)))
    b = mpf(real(INICIO + ((i + 1) << 43)))
    if a <= 1 < b:
        c = 1.0  # log c = 0: x near 1 keeps all of r's bits in the sum
    else:
        c = float((a + b) / 2)
    logc = log(mpf(c))
    alto = arredonda(logc, mpf(2) ** -42)
    linhas_log.append((float(1 / mpf(c)), float(alto), float(logc - alto), c))

linhas_exp = []
for i in range(N_EXP):
    d = float(power(2, mpf(i) / N_EXP))
    linhas_exp.append((float((power(2, mpf(i) / N_EXP) - d) / d), padrao(d) - (i << 45)))

print("""// The tables of the x^y kernel, written by PotenciaTabelas.py: %d
// subintervals of the logarithm's argument and 2^(i/%d).
#include "calc/PotenciaNucleo.h"

namespace korva::potencia {

const Tabelas TabelasPotencia = {""" % (N_LOG, N_EXP))
print("    // log: invc, logc, logcBaixo, centro")
print("    {")
for invc, logc, baixo, c in linhas_log:
    print("     {%s, %s, %s, %s}," % (invc.hex(), logc.hex(), baixo.hex(), c.hex()))
print("    },")
print("    // exp: cauda, bits")
print("    {")
for cauda, bits in linhas_exp:
    print("     {%s, 0x%016x}," % (cauda.hex(), bits))
print("""    },
};

} // namespace korva::potencia""")
