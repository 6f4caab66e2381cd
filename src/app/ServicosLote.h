// The platform services of the batch command: no window, messages on
// standard error prefixed with the file being worked on, the results file
// named on the command line instead of a dialog.
#pragma once

#include "controles/Servicos.h"

#include <QIODevice>

namespace korva {

class ServicosLote : public Servicos {
public:
  ServicosLote(QIODevice& erros, QString arquivo, QChar separador);

  // The path the next save dialog answers; a batch run overwrites without asking.
  void DefineDestino(const QString& caminho) { destino_ = caminho; }
  // How many messages the form showed: each one is a failure of the command.
  int avisos() const { return avisos_; }

  void Avisa(const QString& titulo, const QString& texto) override;
  bool Pergunta(const QString& titulo, const QString& texto) override;
  std::optional<QString> EscolheArquivoParaAbrir(const QString& titulo,
                                                 const FiltroArquivos& filtro) override;
  std::optional<QString> EscolheArquivoParaSalvar(const QString& titulo,
                                                  const FiltroArquivos& filtro,
                                                  const QString& nomeInicial) override;
  bool ArquivoExiste(const QString& caminho) const override;
  QString TextoDaAreaDeTransferencia() const override { return {}; }
  void PoeNaAreaDeTransferencia(const QString&) override {}
  void PonteiroOcupado(bool) override {}
  QChar SeparadorDecimal() const override { return separador_; }
  void MostraLista(const QString&, const QStringList& linhas) override { lista_ = linhas; }
  // What the form listed and drew last, which the command writes.
  const QStringList& lista() const { return lista_; }
  const QString& esquema() const { return esquema_; }

  void MostraEsquema(const QString& svg) override { esquema_ = svg; }
  bool EsquemaAberto() const override { return false; }
  void AtualizaEsquema(const QString&) override {}
  void AposReacao(std::function<void()> acao) override { acao(); }
  void CriaJanela(ConjuntoControles&) override {}
  bool HaImpressora() override { return false; }
  std::unique_ptr<Impressao> AbreImpressao() override { return nullptr; }
  std::unique_ptr<Impressao> AbreImpressaoPdf(const QString&) override { return nullptr; }

private:
  QIODevice& erros_;
  QString arquivo_;
  QChar separador_;
  std::optional<QString> destino_;
  int avisos_ = 0;
  QStringList lista_;
  QString esquema_;
};

} // namespace korva
