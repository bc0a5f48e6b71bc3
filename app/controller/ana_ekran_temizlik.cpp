// The end of a session: what the seat user started is ended (the platform's clean-up)
// and the selections emptied before the lock takes the next customer's input.
#include "ana_ekran_state.h"

#include "app/core/ayikla.h"
#include "app/core/guvenli_dosya.h"

#include <QFileInfo>

namespace vek {

namespace {

// States in which a customer's programs stay: the session runs, is paused, or its time
// is up and more may be bought.
bool oturumSuruyor(const QString& durumAdi) {
  return durumAdi == u"acik" || durumAdi == u"duraklatildi" || durumAdi == u"doldu";
}

}  // namespace

QString AnaEkranState::kilitIziDosyasi() const {
  const QString ayar = ayar_.ayarDosyasi();
  if (ayar.isEmpty()) return {};
  return QFileInfo(ayar).absolutePath() + QStringLiteral("/kilit_izi");
}

void AnaEkranState::kilitIziYaz(Gorunum v) {
  std::optional<bool> iz;
  if (v == Gorunum::kilit && oturum_.durum()) iz = true;
  if (oturumda(v) || v == Gorunum::bakim) iz = false;
  if (!iz || iz == kilitIzi_) return;
  kilitIzi_ = iz;
  const QString dosya = kilitIziDosyasi();
  if (!dosya.isEmpty() && !guvenliDosya::atomikYaz(dosya, *iz ? "1\n" : "0\n")) {
    ayikla(QStringLiteral("[vek] kilit izi yazılamadı: ") + dosya);
  }
}

void AnaEkranState::oturumBittiyseTemizle(const protokol::DurumKaydi& kayit) {
  OturumDurumu yeni(saat_);
  yeni.kabulEt(kayit);
  const QString ad = yeni.durumAdi();
  const std::optional<QString> onceki = std::exchange(sonDurumAdi_, ad);
  if (oturumSuruyor(ad)) return;
  if (onceki ? !oturumSuruyor(*onceki) : acilisTemizligi_) return;
  // The first record of this start shows no session: the seat was left as it is by a
  // client that ended (or a machine that started).
  acilisTemizligi_ = true;
  temizlikBaslat();
}

void AnaEkranState::savasanVar(const QString& neden) {
  // In a session the desktop is the customer's; maintenance is the staff's.
  if (oturumda(gorunum_) || gorunum_ == Gorunum::bakim) {
    ayikla(QStringLiteral("[vek] kilitle savaşan program, kilit ekranda değil: ") + neden);
    return;
  }
  ayar_.gunluk(QStringLiteral("kilitle savaşan program: ") + neden);
  temizlikBaslat();
}

void AnaEkranState::temizlikBaslat() {
  yerelKilit_.secimleriTemizle();
  if (temizlikSuruyor_) {
    temizlikTekrar_ = true;  // what started meanwhile is ended by one more run
    return;
  }
  temizlikSuruyor_ = true;
  const std::uint64_t no = ++temizlikNo_;
  std::weak_ptr<bool> canli = canli_;
  // A clean-up that does not answer does not keep the seat from its next customer.
  temizlikZamanlayici_.birKez(kTemizlikSiniriMs, [this, canli, no] {
    if (canli.expired() || no != temizlikNo_ || !temizlikSuruyor_) return;
    ayar_.gunluk(QStringLiteral("oturum temizliği 10 saniyede bitmedi, beklenmeden devam edildi"));
    temizlikBitti();
  });
  if (ekranda_) emit degisti();
  temizlik_.temizle([this, canli, no](OturumTemizligi::Sonuc s) {
    if (canli.expired() || no != temizlikNo_ || !temizlikSuruyor_) return;
    if (!h_.temizlik) {
      // No platform clean-up: nothing was ended, nothing to tell staff.
    } else if (!s.hata.isEmpty()) {
      ayar_.gunluk(QStringLiteral("oturum temizliği yapılamadı: ") + s.hata);
    } else {
      ayar_.gunluk(QStringLiteral("oturum temizliği: %1 program kapandı, %2 zorla kapatıldı")
                       .arg(s.biten)
                       .arg(s.oldurulen));
    }
    temizlikBitti();
  });
}

void AnaEkranState::temizlikBitti() {
  temizlikSuruyor_ = false;
  temizlikZamanlayici_.iptal();
  if (ekranda_) emit degisti();
  if (temizlikTekrar_) {
    temizlikTekrar_ = false;
    temizlikBaslat();
  }
}

}  // namespace vek
