#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

class QFile;

namespace vek {

// Opening the client's own files where someone else may have put something in their
// place: a last component that is a link is not followed, a FIFO or device never blocks
// the open, and only a regular file counts. Anything else is treated as missing.
namespace guvenliDosya {

enum class Kip {
  oku,   // read only; the file must exist
  ekle,  // write at the end; created (0600) when missing
};

// The open file in `f` (which takes the descriptor), or false with `neden` saying why
// (for a debug line).
bool ac(QFile& f, const QString& yol, Kip kip, QString* neden = nullptr);

// At most `sinir` bytes of a regular file; none when it cannot be opened as one.
std::optional<QByteArray> oku(const QString& yol, qint64 sinir, QString* neden = nullptr);

// Temporary file in the same folder (0600), flushed, renamed over `yol`, folder
// flushed: a reader finds the old or the new content, never a torn one, and whatever
// stood at `yol` (a link too) is replaced, never written through.
bool atomikYaz(const QString& yol, const QByteArray& veri);

// `yol` is a folder itself, not a link to one.
bool gercekKlasor(const QString& yol);

// An exclusive lock on the regular file `yol` (created 0600 when missing), held until the
// returned descriptor is closed (at the latest when the process ends).
enum class Kilit { alindi, baskasinda, alinamadi };
Kilit kilitle(const QString& yol, int* fd);

}  // namespace guvenliDosya

}  // namespace vek
