#include "oturum_sonu.h"

#include "oturum_durumu.h"

#include "app/controller/platform/oturum_temizligi.h"
#include "app/controller/platform/yerel_kilit.h"
#include "app/core/ayar.h"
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

OturumSonu::OturumSonu(Ayar& ayar, Saat& saat, YerelKilit& yerelKilit, OturumTemizligi& temizlik,
                       bool platformTemizligi, Olaylar olaylar)
    : ayar_(ayar),
      saat_(saat),
      yerelKilit_(yerelKilit),
      temizlik_(temizlik),
      platformTemizligi_(platformTemizligi),
      olaylar_(std::move(olaylar)),
      temizlikZamanlayici_(&saat) {}

void OturumSonu::baslat() {
  // The display went while a lock view was up (a customer may have cut the client off
  // it): what runs may be theirs.
  kilitIzi_ = guvenliDosya::oku(kilitIziDosyasi(), 16).value_or(QByteArray()).trimmed() == "1";
  if (*kilitIzi_) {
    ayar_.gunluk(QStringLiteral("kilit ekrandayken istemci kapanmıştı: oturum temizliği"));
    acilisTemizligi_ = true;
    temizlikBaslat();
  }
}

void OturumSonu::durdur() { temizlikZamanlayici_.iptal(); }

QString OturumSonu::kilitIziDosyasi() const {
  const QString ayar = ayar_.ayarDosyasi();
  if (ayar.isEmpty()) return {};
  return QFileInfo(ayar).absolutePath() + QStringLiteral("/kilit_izi");
}

void OturumSonu::kilitIziYaz(Gorunum v, bool kayitVar) {
  std::optional<bool> iz;
  if (v == Gorunum::kilit && kayitVar) iz = true;
  if (oturumda(v) || v == Gorunum::bakim) iz = false;
  if (!iz || iz == kilitIzi_) return;
  kilitIzi_ = iz;
  const QString dosya = kilitIziDosyasi();
  if (!dosya.isEmpty() && !guvenliDosya::atomikYaz(dosya, *iz ? "1\n" : "0\n")) {
    ayikla(QStringLiteral("[vek] kilit izi yazılamadı: ") + dosya);
  }
}

void OturumSonu::oturumBittiyseTemizle(const protokol::DurumKaydi& kayit) {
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

void OturumSonu::savasanVar(const QString& neden, Gorunum gorunum) {
  // In a session the desktop is the customer's; maintenance is the staff's.
  if (oturumda(gorunum) || gorunum == Gorunum::bakim) {
    ayikla(QStringLiteral("[vek] kilitle savaşan program, kilit ekranda değil: ") + neden);
    return;
  }
  ayar_.gunluk(QStringLiteral("kilitle savaşan program: ") + neden);
  temizlikBaslat();
}

void OturumSonu::temizlikBaslat() {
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
  olaylar_.degisti();
  temizlik_.temizle([this, canli, no](OturumTemizligi::Sonuc s) {
    if (canli.expired() || no != temizlikNo_ || !temizlikSuruyor_) return;
    if (!platformTemizligi_) {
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

void OturumSonu::temizlikBitti() {
  temizlikSuruyor_ = false;
  temizlikZamanlayici_.iptal();
  olaylar_.degisti();
  if (temizlikTekrar_) {
    temizlikTekrar_ = false;
    temizlikBaslat();
  }
}

}  // namespace vek
