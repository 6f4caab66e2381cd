// Files in the tests: the fixtures under tests/data, and a whole file's bytes
// to compare with what a command wrote. The std forms need no Qt; the Qt
// forms are there only for a target that links Qt Core.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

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

// A pseudo-terminal of the test's own, raw, its other side read as it is
// written: a character device that a save must write in place. Its folder
// (/dev/pts) takes no new file, so a save that would replace the device
// fails there instead of replacing one of the machine's.
class TerminalProprio {
public:
  TerminalProprio() {
    mestre_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mestre_ < 0 || ::grantpt(mestre_) != 0 || ::unlockpt(mestre_) != 0)
      throw std::system_error(errno, std::generic_category(), "posix_openpt");
    caminho_ = ::ptsname(mestre_);
    // Held open, so that the other side reads no hang-up between writers.
    ponta_ = ::open(caminho_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios modo{};
    if (ponta_ < 0 || ::tcgetattr(ponta_, &modo) != 0)
      throw std::system_error(errno, std::generic_category(), "terminal");
    ::cfmakeraw(&modo);
    ::tcsetattr(ponta_, TCSANOW, &modo);
    leitor_ = std::thread([this] {
      char bloco[4096];
      for (ssize_t n; (n = ::read(mestre_, bloco, sizeof bloco)) > 0;) {
        const std::lock_guard trava(mutex_);
        recebido_.append(bloco, static_cast<std::size_t>(n));
        chegou_.notify_all();
      }
    });
  }
  ~TerminalProprio() {
    ::close(ponta_); // the last writer gone, the read above ends
    leitor_.join();
    ::close(mestre_);
  }
  TerminalProprio(const TerminalProprio&) = delete;
  TerminalProprio& operator=(const TerminalProprio&) = delete;

  const std::filesystem::path& caminho() const { return caminho_; }

  // Every byte written to the terminal since the last call: a mark written
  // after them says when they have all come through.
  std::string Recebido() {
    static constexpr std::string_view Marca = "\x01" "fim" "\x01";
    if (::write(ponta_, Marca.data(), Marca.size()) != static_cast<ssize_t>(Marca.size()))
      throw std::system_error(errno, std::generic_category(), "write");
    std::unique_lock trava(mutex_);
    std::size_t fim = std::string::npos;
    chegou_.wait(trava, [&] { return (fim = recebido_.find(Marca)) != std::string::npos; });
    std::string bytes = recebido_.substr(0, fim);
    recebido_.erase(0, fim + Marca.size());
    return bytes;
  }

private:
  int mestre_ = -1;
  int ponta_ = -1;
  std::filesystem::path caminho_;
  std::mutex mutex_;
  std::condition_variable chegou_;
  std::string recebido_;
  std::thread leitor_;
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
