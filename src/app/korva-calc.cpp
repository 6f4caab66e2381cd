// The batch command's start: arguments, standard output and error, the
// user's decimal separator; no application object, no display.
#include "app/Lote.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
  QStringList argumentos;
  for (int i = 1; i < argc; ++i)
    argumentos.append(QString::fromLocal8Bit(argv[i]));
  QFile saida;
  QFile erros;
  if (!saida.open(stdout, QIODevice::WriteOnly) || !erros.open(stderr, QIODevice::WriteOnly))
    return korva::SaidaArquivo;
  const QString ponto = QLocale::system().decimalPoint();
  return korva::ExecutaLote(argumentos, saida, erros, ponto.isEmpty() ? QChar(u'.') : ponto.front());
}
