// Qt's pt_BR catalogue from the directory Qt was installed with.
#include "ui/qt/Traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace korva {

bool CarregaTraducoesDoQt(QCoreApplication& aplicacao) {
  // The program speaks Portuguese whatever the user's own language is.
  auto* traducao = new QTranslator(&aplicacao);
  if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducao;
    return false;
  }
  return QCoreApplication::installTranslator(traducao);
}

} // namespace korva
