// Files in the tests: the fixtures under tests/data, and a whole file's bytes
// to compare with what a command wrote. The std forms need no Qt; the Qt
// forms are there only for a target that links Qt Core.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#ifdef QT_CORE_LIB
#include <QByteArray>
#include <QString>
#endif

namespace korva::teste {

// A fixture's path; the test target defines KORVA_DADOS_TESTE as tests/data.
#ifdef KORVA_DADOS_TESTE
inline std::filesystem::path CaminhoDaFixture(const char* nome) {
  return std::filesystem::path(KORVA_DADOS_TESTE) / nome;
}
#endif

// Every byte of the file, or a text no command writes when it cannot be read.
inline std::string BytesDe(const std::filesystem::path& caminho) {
  const std::string ilegivel = "<ilegível>";
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo.is_open())
    return ilegivel;
  try {
    return std::string(std::istreambuf_iterator<char>(arquivo), {});
  } catch (const std::ios_base::failure&) {
    return ilegivel; // a folder opens, but reading it fails
  }
}

// A new folder under the system's temporary folder, removed with everything
// in it when the test ends.
class PastaTemporaria {
public:
  PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "korva-XXXXXX").string();
    if (::mkdtemp(modelo.data()) == nullptr)
      throw std::system_error(errno, std::generic_category(), "mkdtemp");
    caminho_ = modelo;
  }
  ~PastaTemporaria() {
    std::error_code erro;
    std::filesystem::remove_all(caminho_, erro);
  }
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::filesystem::path& caminho() const { return caminho_; }
  std::filesystem::path Arquivo(const char* nome) const { return caminho_ / nome; }

private:
  std::filesystem::path caminho_;
};

#ifdef QT_CORE_LIB
#ifdef KORVA_DADOS_TESTE
inline QString Fixture(const char* nome) {
  return QString::fromStdString(CaminhoDaFixture(nome).string());
}
#endif

inline QByteArray BytesDoArquivo(const QString& caminho) {
  return QByteArray::fromStdString(BytesDe(caminho.toStdString()));
}
#endif

} // namespace korva::teste
