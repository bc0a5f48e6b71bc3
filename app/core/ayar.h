#pragma once

#include "iso_zaman.h"
#include "json_yardim.h"

#include <QString>

#include <optional>

namespace vek {

class Saat;

// Where the store keeps its files and what signs them. Tests give their own folder
// and host name; production asks the host.
struct AyarOrtami {
  QString destekKlasoru;        // the application's support directory
  QString makineAdi;            // host name, part of the signature key
  const Saat* saat = nullptr;   // time stamps of log lines; null: system time

  static AyarOrtami varsayilan(const Saat* saat);
};

// The seat's signed settings record and its store, plus the connection log.
class Ayar {
 public:
  QString kasaAdres;
  QString kod;
  bool gevsek = false;
  QString ekran;  // the output staff chose for the seat's views, by name; empty: the default
  bool pc = false;
  QString salon;
  std::optional<IsoZaman> kapaliBitis;
  bool kurcalama = false;  // memory only: the file's signature did not match
  QString anahtar;
  QString kira;
  QString kiraAnahtar;
  bool sahipli = false;
  QString firma;
  QString engelFirma;
  bool calinti = false;
  // The last pairing code a cashier accepted on this seat, as a keyed tag (never the
  // code itself). Written beside the signed values, outside the signed message, so
  // older copies still read the file as genuine; the tag carries its own proof.
  QString kodOnayi;

  Ayar() = default;
  explicit Ayar(AyarOrtami ortam) : ortam_(std::move(ortam)) {}

  // Never fails: a missing or unreadable file gives the defaults.
  static Ayar oku(AyarOrtami ortam);

  // Writes the whole record with a fresh signature, atomically (temporary file,
  // flushed to disk, renamed over the old one). Errors are swallowed.
  void yaz();

  // Appends "<local time> <metin>" to the connection log once its place is known;
  // control characters in `metin` are written as escapes (\n, \u001b, ...).
  void gunluk(const QString& metin) const;

  bool tamam() const { return kod.size() == 6 || !kiraAnahtar.isEmpty(); }

  // A cashier accepted the current code; true when that changed what is stored.
  bool koduOnayla();
  // The code is the one a cashier accepted last on this seat.
  bool kasaninOnayladigiKod(const QString& kod) const;

  Json degerler() const;                    // the ordered object without "imza"
  QString imza(const Json& degerler) const;  // 64 lower-case hex digits
  QString kodEtiketi(const QString& kod) const;  // the tag stored in "kodOnayi"

  QString ayarDosyasi() const;
  QString gunlukDosyasi() const { return gunlukDosyasi_; }
  const AyarOrtami& ortam() const { return ortam_; }

  static constexpr qint64 kGunlukSiniri = 200000;

 private:
  std::optional<QString> dosya();  // locates the files, takes over the sibling's
  void doldur(const Json& nesne);

  AyarOrtami ortam_;
  QString gunlukDosyasi_;
};

}  // namespace vek
