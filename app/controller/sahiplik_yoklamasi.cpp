#include "sahiplik_yoklamasi.h"

#include "app/core/ayar.h"
#include "app/ownership/kesu_sahiplik.h"
#include "app/ownership/makine_kimligi.h"

// The ownership service's poll and what its answers do to the seat.
namespace vek {

SahiplikYoklamasi::SahiplikYoklamasi(Ayar& ayar, Saat& saat, KesuSahiplik* sahiplik,
                                     MakineKimligi* kimlik, Olaylar olaylar)
    : ayar_(ayar),
      saat_(saat),
      sahiplik_(sahiplik),
      kimlik_(kimlik),
      olaylar_(std::move(olaylar)),
      zamanlayici_(&saat) {}

void SahiplikYoklamasi::durdur() { zamanlayici_.iptal(); }

void SahiplikYoklamasi::sahiplikBaslat() {
  if (!sahiplik_ || !kimlik_) return;
  sahiplikDenetle();
  zamanlayici_.periyodik(kSahiplikAraligiMs, [this] {
    if (olaylar_.kurulumda() || !sonSahiplikMs_ ||
        saat_.monotonMs() - *sonSahiplikMs_ >= 300'000) {
      sahiplikDenetle();
    }
  });
}

void SahiplikYoklamasi::sahiplikDenetle() {
  if (!sahiplik_ || !kimlik_) return;
  if (sahiplikSoruluyor_ || ayar_.anahtar.isEmpty()) return;
  sahiplikSoruluyor_ = true;
  sonSahiplikSorusuMs_ = saat_.monotonMs();
  std::weak_ptr<bool> canli = canli_;
  kimlik_->oku([this, canli] {
    if (canli.expired()) return;
    MakineKimligi& k = *kimlik_;
    if (k.kimlik.isEmpty()) {
      sahiplikSoruluyor_ = false;
      return;
    }
    sahiplik_->sor(k.kimlik, ayar_.anahtar, k.ozellik, [this, canli](std::optional<Json> c) {
      if (canli.expired()) return;
      if (c) {
        sonSahiplikMs_ = saat_.monotonMs();
        sahiplikUygula(*c);
      }
      sahiplikSoruluyor_ = false;
    });
  });
}

void SahiplikYoklamasi::sahiplikUygula(const Json& cevap) {
  const QString durum = metinBicimi(cevap, "durum");
  const QString firma = metinBicimi(cevap, "firma");
  // An answer this seat does not know (or without "durum") changes nothing at all:
  // above all it must not take a stolen seat off its stolen screen.
  if (durum != u"calinti" && durum != u"sahipsiz" && durum != u"baskasinin" &&
      durum != u"sahipli") {
    return;
  }
  Degisim d;
  if (durum != u"calinti" && ayar_.calinti) {
    gunluk(QStringLiteral("firma makinenin kilidini açtı"));
    ayar_.calinti = false;
    d.degisti = true;
  }
  if (durum == u"calinti") {
    calintiUygula(firma, d);
  } else if (durum == u"sahipsiz") {
    sahipsizUygula(d);
  } else if (durum == u"baskasinin") {
    baskasininUygula(firma, d);
  } else {
    sahipliUygula(cevap, firma, d);
  }

  if (d.degisti) ayar_.yaz();
  sahiplikDurumu_ = durum;
  eslesmeKodu_ = metinBicimi(cevap, "kod");
  firmaMakineAdi_ = metinBicimi(cevap, "makine");
  olaylar_.uygulandi(d.yenidenBaglan);
}

void SahiplikYoklamasi::gunluk(const QString& s) const {
  ayar_.gunluk(QStringLiteral("KESU: ") + s);
}

void SahiplikYoklamasi::bosalt(Degisim& d) {
  if (ayar_.kira.isEmpty() && ayar_.kiraAnahtar.isEmpty() && ayar_.kod.isEmpty()) return;
  ayar_.kira.clear();
  ayar_.kiraAnahtar.clear();
  ayar_.kod.clear();
  ayar_.kodOnayi.clear();  // the released pairing's code gives no staff access either
  ayar_.kasaAdres.clear();
  d.degisti = d.yenidenBaglan = true;
}

void SahiplikYoklamasi::calintiUygula(const QString& firma, Degisim& d) {
  if (!ayar_.calinti) {
    gunluk(QStringLiteral("makine kayıp / çalıntı bildirildi, kilitlendi"));
    ayar_.calinti = true;
    ayar_.sahipli = true;
    ayar_.firma = firma;
    ayar_.gevsek = false;
    d.degisti = true;
  }
  bosalt(d);
}

void SahiplikYoklamasi::sahipsizUygula(Degisim& d) {
  if (!ayar_.sahipli && ayar_.engelFirma.isEmpty()) return;
  gunluk(QStringLiteral("makinenin sahipliği bitti, VEK boşa çıktı"));
  const bool sahipliydi = ayar_.sahipli;
  ayar_.sahipli = false;
  ayar_.firma.clear();
  ayar_.engelFirma.clear();
  d.degisti = true;
  if (sahipliydi) bosalt(d);
}

void SahiplikYoklamasi::baskasininUygula(const QString& firma, Degisim& d) {
  if (ayar_.engelFirma == firma && !ayar_.sahipli && !ayar_.tamam()) return;
  gunluk(QStringLiteral("bu bilgisayar ") + firma +
         QStringLiteral(" firmasına kayıtlı, kullanılamaz"));
  ayar_.engelFirma = firma;
  ayar_.sahipli = false;
  ayar_.firma.clear();
  d.degisti = true;
  bosalt(d);
}

void SahiplikYoklamasi::sahipliUygula(const Json& cevap, const QString& firma, Degisim& d) {
  if (!ayar_.sahipli || ayar_.firma != firma || !ayar_.engelFirma.isEmpty()) {
    gunluk(QStringLiteral("makine ") + firma + QStringLiteral(" firmasına ait"));
    ayar_.sahipli = true;
    ayar_.firma = firma;
    ayar_.engelFirma.clear();
    d.degisti = true;
  }
  const auto it = cevap.find("kira");
  const Json kira = it != cevap.end() && it->is_object() ? *it : Json();
  const QString kiraId = metinBicimi(kira, "kiraId");
  const QString kiraAnahtar = metinBicimi(kira, "anahtar");
  if (kiraId.isEmpty() || kiraAnahtar.isEmpty()) {
    bosalt(d);
    return;
  }
  if (kiraId == ayar_.kira && kiraAnahtar == ayar_.kiraAnahtar) return;
  const QString salon = metinBicimi(kira, "salon");
  gunluk(QStringLiteral("kiralama ") + kiraId + QStringLiteral(" · ") + salon +
         QStringLiteral(" kasasına kendiliğinden bağlanılıyor"));
  ayar_.kira = kiraId;
  ayar_.kiraAnahtar = kiraAnahtar;
  ayar_.kod.clear();
  ayar_.kodOnayi.clear();  // nor does the code of the salon paired before the rental
  ayar_.kasaAdres.clear();
  ayar_.salon = salon;
  d.yenidenBaglan = d.degisti = true;
}

}  // namespace vek
