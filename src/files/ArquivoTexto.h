// Text files as the program writes and reads them: one byte per character in
// the Windows-1252 code page, CR LF after every line, and a save that either
// replaces the whole file, or a whole set of files, or leaves the old ones as they were.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

// Windows-1252 is Latin-1 with 27 printable characters ("€", "…", "Œ", …)
// at 0x80–0x9F; the five bytes it leaves undefined stand for the C1 controls
// of the same number. Texts inside the program are UTF-8; a character
// outside the code page, or a byte that is not UTF-8, is written "?".
std::string ParaWindows1252(std::string_view utf8);
std::string DeWindows1252(std::string_view bytes);

// Appends one line of a text file to `bytes`: the line in Windows-1252, then CR LF.
void AcrescentaLinha(std::string& bytes, std::string_view linha);

// The bytes of a text file: every line in Windows-1252 followed by CR LF.
std::string BytesDasLinhas(const std::vector<std::string>& linhas);

// Writes `bytes` as the whole file. A regular file (or one a link names)
// appears complete or not at all: a temporary file in the same folder is
// written, flushed to the disk and only then renamed over the target, which
// keeps its permissions. A character device or a FIFO (a terminal, a pipe,
// /dev/null) is written in place; any other kind of file is never replaced.
// False when the file could not be created or written.
bool GravaBytes(const std::filesystem::path& caminho, std::string_view bytes);

// One file of a set written together: its name and its whole content.
struct ArquivoAGravar {
  std::filesystem::path caminho;
  std::string_view bytes;
};

// Writes every file of the set as GravaBytes writes one, so that a failure
// leaves each of them as it was: every regular file is written to its
// temporary and flushed before the first is renamed over its target, and a
// rename that fails puts back the files already replaced (from a second link
// to each, where the file system has links). A device or a FIFO, which no
// rename replaces, is written in place once every temporary is on the disk.
// Two names of one file refuse the set. The index of the first file that
// could not be written, or none when every one was.
std::optional<std::size_t> GravaJuntos(std::span<const ArquivoAGravar> arquivos);

// Whether two names are one file: the same name once made absolute, or, for
// files that exist, the same file by another path, a link or a hard link.
bool MesmoArquivo(const std::filesystem::path& a, const std::filesystem::path& b);

// Writes every line followed by CR LF, as GravaBytes writes.
bool GravaLinhas(const std::filesystem::path& caminho, const std::vector<std::string>& linhas);

// The largest file read: a project of the largest tables is far below it,
// and a device that never ends (/dev/zero) is read no further than one byte past it.
inline constexpr std::size_t TamanhoMaximoArquivo = 16 * 1024 * 1024;

// A whole file's bytes, or why they could not be read, as a phrase that
// completes "O arquivo X não pôde ser aberto: ". A file larger than
// TamanhoMaximoArquivo is refused.
struct ConteudoArquivo {
  std::optional<std::string> bytes;
  std::string motivo;
};
ConteudoArquivo LeBytes(const std::filesystem::path& caminho);

} // namespace korva
