/*
 * Runs the controller through its actions and composed screens, with a fake cashier, window,
 * dialog, launcher and key lock around it, and checks what is sent, shown, stored and logged.
 * Tests start it with kur, linked or offline, or with baslat when they need other settings.
 * Messages over the link take real time, so tests wait for a condition with bekle, while ilerle
 * moves the controller's timers forward. A composed screen keeps the values it was made with, so
 * it is fetched again after a change.
 */
#include "app/controller/ana_ekran_state.h"

#include "app/link/kasa_mesajlari.h"
#include "tests/destek/ayiklama_yakalayici.h"
#include "tests/destek/denetleyici_duzenegi.h"
#include "tests/destek/sahte_pencere.h"

#include <QFile>
#include <QTcpServer>

namespace vek {
namespace {

using test::bekle;

// Shows nothing and keeps the callbacks of the latest dialog, so a test plays the staff member by
// calling sonuc itself with an operation name, or with nullopt for no outcome.
struct SahteArayuz : ArayuzIstekleri {
  int dialoglar = 0;
  bool sonBagli = false;
  Dene dene;
  std::function<void(std::optional<QString>)> sonuc;
  QStringList bildirimler;
  void yetkiliDialogu(bool bagli, Dene d, std::function<void(std::optional<QString>)> s) override {
    ++dialoglar;
    sonBagli = bagli;
    dene = std::move(d);
    sonuc = std::move(s);
  }
  void bildirim(const QString& m) override { bildirimler << m; }
};

// The entries are in call order, so the last one tells whether the keys are blocked ("engelle") or
// released ("birak") now.
struct KayitliKilit : YerelKilit {
  QStringList c;
  void tuslariEngelle(bool e) override { c << (e ? "engelle" : "birak"); }
};

// Starts what has the target "a"; the rest fails as the launcher without a platform does.
struct SahteBaslatici : OyunBaslatici {
  void baslat(const Json& o, std::function<void(std::optional<QString>)> s) override {
    // nullopt reports a successful start. Everything else goes to the base class, which makes its
    // own failure report.
    if (metinBicimi(o, "hedef") == u"a") return s(std::nullopt);
    OyunBaslatici::baslat(o, std::move(s));
  }
};

class EylemTest : public test::DenetleyiciDuzenegi {
 protected:
  void kur(bool bagliBaslat) {
    // The fakes are put in while the controller is being set up, so it has them from its first
    // step on.
    auto hazirla = [this](AnaEkranHizmetleri& h) {
      h.arayuz = &arayuz_;
      h.oyunBaslatici = &baslatici_;
      h.pencere = &pencere_;
      h.yerelKilit = &kayitliKilit_;
    };
    if (bagliBaslat) {
      // Pairing comes before the start, so the first greeting already goes to the fake cashier.
      // Waiting for that greeting lets a test treat it as message one and ask for the next with
      // son(1).
      kodlaEslestir(kasa_.adres());
      baslat(hazirla);
      ASSERT_TRUE(bekle([&] { return !kasa_.tipi("merhaba").empty(); }));
    } else {
      ayar_.kod = "123456";
      ayar_.koduOnayla();  // a cashier accepted it on an earlier run
      baslat(hazirla);
    }
  }
  // The message the cashier got last, once it arrived.
  Json son(std::size_t onceki) {
    // onceki is the message count taken before the action; waiting for more than that keeps an
    // older message from passing as the new one. If nothing arrives the check fails, and the last
    // old message or an empty Json is returned.
    EXPECT_TRUE(bekle([&] { return kasa_.gelenler.size() > onceki; }));
    return kasa_.gelenler.empty() ? Json() : kasa_.gelenler.back();
  }
  std::optional<QString> dene(const QString& islem, const QString& kod) {
    // The outer optional says whether an answer came, the inner one is the answer itself, where
    // nullopt means accepted. A missing answer is returned as a marker text, so it cannot be taken
    // for acceptance.
    std::optional<std::optional<QString>> cevap;
    s_->yetkiliDene(islem, kod, [&](std::optional<QString> c) { cevap = c; });
    bekle([&] { return cevap.has_value(); }, 200);
    return cevap.value_or(QString("<cevap yok>"));
  }

  SahteArayuz arayuz_;
  SahteBaslatici baslatici_;
  test::SahtePencere pencere_;
  KayitliKilit kayitliKilit_;
};

TEST_F(EylemTest, DugmelerDogruMesajiGonderir) {
  kur(true);
  // The call is already made and the break is not, so the same kind of press on the panel has to
  // send cagriIptal for one and molaTalep for the other.
  durumGonder({{"durum", "acik"}, {"cagri", true}, {"molaTalep", false}});
  struct Durum {
    std::function<void()> eylem;
    Json beklenen;
  };
  // In the direct calls the argument is the present state: ekSureDegistir(true) takes the request
  // back, devamDegistir(false) makes one. Open time is sent as dakika null, not left out.
  const std::vector<Durum> durumlar = {
      {[&] { std::get<PanelGirdileri>(s_->ekranTanimi()).onCagri(); }, {{"tip", "cagriIptal"}}},
      {[&] { std::get<PanelGirdileri>(s_->ekranTanimi()).onMola(); }, {{"tip", "molaTalep"}}},
      {[&] { s_->ekSureDegistir(true); }, {{"tip", "ekSureIptal"}}},
      {[&] { s_->devamDegistir(false); }, {{"tip", "devamTalep"}}},
      {[&] { s_->kasadaOde(); }, {{"tip", "mesaj"}, {"metin", "Hesabı kasada ödeyeceğim."}}},
      {[&] { s_->sureIste(60); }, {{"tip", "talep"}, {"dakika", 60}}},
      {[&] { s_->sureIste(std::nullopt); }, {{"tip", "talep"}, {"dakika", nullptr}}},
      {[&] { s_->talepIptal(); }, {{"tip", "talepIptal"}}},
      {[&] { s_->mesajGonder("Merhaba"); }, {{"tip", "mesaj"}, {"metin", "Merhaba"}}},
      {[&] { s_->siparisGonder({{"5", 2}, {"cay", 1}}); },
       {{"tip", "siparis"}, {"kalemler", {{"5", 2}, {"cay", 1}}}}},
  };
  for (const auto& d : durumlar) {
    // Counted before the action, so that son waits for the message this row causes.
    const auto n = kasa_.gelenler.size();
    d.eylem();
    // Comparing the dumped text also checks the order of the keys and that no extra field was
    // sent.
    EXPECT_EQ(son(n).dump(), d.beklenen.dump());
  }
  // Sending the order goes back to the panel.
  EXPECT_FALSE(s_->oturumSaati().siparisAcik());
  EXPECT_TRUE(s_->oturumSaati().panelAcik());
}

TEST_F(EylemTest, MesajlarAcilincaOkunduGider) {
  kur(true);
  durumGonder({{"durum", "acik"}, {"okunmamis", 2}});
  const auto n = kasa_.gelenler.size();
  std::get<PanelGirdileri>(s_->ekranTanimi()).onMesaj();
  EXPECT_EQ(son(n)["tip"], "mesajOkundu");
  EXPECT_EQ(s_->gorunum(), Gorunum::mesaj);
  // A record while the messages view is open and something is unread: read again.
  durumGonder({{"durum", "acik"}, {"okunmamis", 1}});
  // The total of two includes the receipt sent on opening, so this waits for exactly one more.
  ASSERT_TRUE(bekle([&] { return kasa_.tipi("mesajOkundu").size() == 2; }));
  std::get<MesajGirdileri>(s_->ekranTanimi()).onKapat();
  EXPECT_EQ(s_->gorunum(), Gorunum::panel);
}

TEST_F(EylemTest, UyeGirisiAltiSaniyedeZamanAsimi) {
  kur(true);
  s_->uyeGiris("1001", "gizli");
  // The greeting was message one, so this is the second.
  EXPECT_EQ(son(1)["tip"], "uyeGiris");
  EXPECT_TRUE(s_->uyeBekliyor());
  ilerle(4000);
  s_->uyeGiris("1002", "gizli");  // a second try: the first timer ends its wait
  // 4000 + 2000 ms reaches the six seconds of the first try, although the second has waited for
  // only two.
  ilerle(2000);
  EXPECT_FALSE(s_->uyeBekliyor());
  EXPECT_EQ(s_->uyeHata(), QString("Kasa cevap vermedi. Yeniden deneyin."));
  s_->uyeGiris("1003", "gizli");
  kasa_.gonder({{"tip", "uyeSonuc"}, {"ok", true}});
  ASSERT_TRUE(bekle([&] { return !s_->uyeBekliyor(); }));
  // Six more seconds pass after the answer: the timer of an answered try must not leave a timeout
  // text behind.
  ilerle(6000);
  EXPECT_FALSE(s_->uyeHata());
}

TEST_F(EylemTest, CevrimdisiKodKilitlenmesi) {
  // Created before the start, so the check at the end covers the output of the start as well.
  test::AyiklamaYakalayici ayiklama;
  kur(false);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(dene("ayar", "000000"), QString("Kod yanlış."));
  EXPECT_EQ(dene("ayar", "000000"), QString("Kod yanlış."));  // fifth: 1 minute
  // The ban began at the fifth wrong code, and 59,999 ms of it are left, shown as 1 minute. During
  // a ban even the right code is refused.
  ilerle(1);
  EXPECT_EQ(dene("ayar", "123456"),
            QString("Çok fazla deneme yapıldı. 1 dakika sonra yeniden deneyin."));
  // 1 + 59,999 ms is exactly the minute, so the ban has just ended and this try is heard and
  // counted again.
  ilerle(59'999);
  EXPECT_EQ(dene("ayar", "000000"), QString("Kod yanlış."));  // sixth: 2 minutes
  ilerle(1);
  EXPECT_EQ(dene("ayar", "000000"),
            QString("Çok fazla deneme yapıldı. 2 dakika sonra yeniden deneyin."));
  // 60,001 of the 120,000 ms have passed; the remaining 59,999 are shown as 1 minute.
  ilerle(60'000);
  EXPECT_EQ(dene("ayar", "1"), QString("Çok fazla deneme yapıldı. 1 dakika sonra yeniden deneyin."));
  EXPECT_EQ(s_->yetkiliDenemeleri().yanlisDeneme(), 6);  // refused attempts are not counted
  ilerle(60'000);
  // The right code after the ban clears both the count and the ban, so the loop below starts from
  // zero.
  EXPECT_EQ(dene("ayar", "123456"), std::nullopt);
  EXPECT_EQ(s_->yetkiliDenemeleri().yanlisDeneme(), 0);
  EXPECT_FALSE(s_->yetkiliDenemeleri().denemeYasagiMs());
  // The lockout tops out at 64 minutes.
  for (int i = 0; i < 12; ++i) {
    dene("ayar", "x");
    ilerle(3'600'000);
  }
  dene("ayar", "x");
  // denemeYasagiMs is a point on the monotonic clock, not a duration, so the present time is
  // subtracted to get what is left.
  EXPECT_EQ(*s_->yetkiliDenemeleri().denemeYasagiMs() - saat_.monotonMs(), 64 * 60'000);
  // Moving the wall clock does not shorten it.
  saat_.duvarKaydir(3'600'000 * 24);
  EXPECT_NE(dene("ayar", "123456"), std::nullopt);
  // Codes never reach the debug output or the log.
  EXPECT_TRUE(ayiklama.satirlar.filter("123456").isEmpty());
  EXPECT_TRUE(gunluk().filter("123456").isEmpty());
}

TEST_F(EylemTest, EksikAyarlaHerKodYanlis) {
  baslat([this](AnaEkranHizmetleri& h) { h.arayuz = &arayuz_; });
  // Nothing was paired or set before the start, yet the try is refused and counted like any other
  // wrong code.
  EXPECT_EQ(dene("kapat", ""), QString("Kod yanlış."));
  EXPECT_EQ(s_->yetkiliDenemeleri().yanlisDeneme(), 1);
}

// The customer's way in: after the cashier refused the code the setup screen needs no
// staff check, so a customer can save any code there. Offline, only a code that a
// cashier accepted on this seat opens the staff functions.
TEST_F(EylemTest, KurulumdaYazilanKodCevrimdisiYetkiVermez) {
  kur(true);
  durumGonder({{"durum", "kilitli"}});
  kasa_.gonder({{"tip", "hata"}, {"mesaj", "Eşleştirme kodu yanlış."}});
  ASSERT_TRUE(bekle([&] { return s_->gorunum() == Gorunum::kurulum; }));
  auto k = std::get<KurulumGirdileri>(s_->ekranTanimi());
  ASSERT_TRUE(k.onKaydet);
  // The setup screen opened by a refusal is not the staff settings, which is why it can be saved
  // without a staff check.
  EXPECT_FALSE(k.yetkiliAyar);
  // Port 0 lets the system pick a free port. The server closes when the lambda returns, so nothing
  // listens on that number any more and the new address cannot be reached.
  const quint16 olu = [] {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
  }();
  k.onKaydet(QStringLiteral("127.0.0.1:%1").arg(olu), "111111", false);
  // The tries below must be judged offline, so the test first waits until the link to the new
  // address has failed.
  ASSERT_TRUE(bekle([&] { return s_->baglanti().basarisizDeneme() > 0; }));
  ASSERT_FALSE(s_->baglanti().bagli());
  EXPECT_EQ(ayar_.kod, "111111");

  // Three wrong tries stay below the fifth, which would start a ban, so the accepted code is still
  // heard afterwards.
  for (const char* islem : {"kapat", "masaustu", "ayar"}) {
    EXPECT_EQ(dene(islem, "111111"), QString("Kod yanlış.")) << islem;
  }
  // Staff still get in with the code the cashier accepted.
  EXPECT_EQ(dene("ayar", "123456"), std::nullopt);
  // The same after a restart: the file does not hold the typed code as accepted.
  const Ayar okunan = Ayar::oku(ortam_);
  EXPECT_EQ(okunan.kod, "111111");
  EXPECT_FALSE(okunan.kasaninOnayladigiKod("111111"));
  EXPECT_TRUE(okunan.kasaninOnayladigiKod("123456"));
  QFile dosya(tmp_.path() + "/tarvento_vek/ayar.json");
  ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
  EXPECT_FALSE(dosya.readAll().contains("123456")) << "the accepted code is kept as a tag";
}

TEST_F(EylemTest, HicOnaylanmamisKodCevrimdisiYetkiVermez) {
  // kur(false) also calls koduOnayla after this assignment. Without that call the entry equals
  // ayar_.kod and is still refused.
  ayar_.kod = "123456";  // e.g. from an installer's file, never taken by a cashier
  baslat([this](AnaEkranHizmetleri& h) { h.arayuz = &arayuz_; });
  EXPECT_EQ(dene("kapat", "123456"), QString("Kod yanlış."));
  EXPECT_EQ(s_->yetkiliDenemeleri().yanlisDeneme(), 1);
}

// The order view knows whether the link is up: without it the screen keeps the basket
// instead of sending into nothing.
TEST_F(EylemTest, SiparisEkraniBaglantiyiBilir) {
  kur(true);
  durumGonder({{"durum", "acik"}, {"okunmamis", 0}});
  std::get<PanelGirdileri>(s_->ekranTanimi()).onSiparis();
  ASSERT_EQ(s_->gorunum(), Gorunum::siparis);
  EXPECT_TRUE(std::get<SiparisGirdileri>(s_->ekranTanimi()).bagli);
  kasa_.dur();
  kasa_.kopar();
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  // Losing the link does not close the order view; only bagli changes in the newly composed
  // screen.
  ASSERT_EQ(s_->gorunum(), Gorunum::siparis);
  EXPECT_FALSE(std::get<SiparisGirdileri>(s_->ekranTanimi()).bagli);
}

TEST_F(EylemTest, KasaninGonderdigiYeniKodCevrimdisiGecer) {
  kur(true);
  durumGonder({{"durum", "kilitli"}});
  kasa_.gonder({{"tip", "yeniKod"}, {"kod", "654321"}});
  // A code sent by the cashier replaces the stored one and counts as accepted without a further
  // step. The old code loses its right at the same time, as the two tries at the end show.
  ASSERT_TRUE(bekle([&] { return ayar_.kod == "654321"; }));
  kasa_.dur();
  kasa_.kopar();
  ASSERT_TRUE(bekle([&] { return !s_->baglanti().bagli(); }));
  EXPECT_EQ(dene("ayar", "123456"), QString("Kod yanlış."));
  EXPECT_EQ(dene("ayar", "654321"), std::nullopt);
}

TEST_F(EylemTest, CevrimiciOzetVeZamanAsimi) {
  test::AyiklamaYakalayici ayiklama;
  kur(true);
  kasa_.gonder({{"tip", "tuz"}, {"deger", "abc"}});
  // What is sent depends on the salt, so it must have arrived before the try: with a salt the
  // message carries ozet, with an empty one sifre.
  ASSERT_TRUE(bekle([&] { return s_->yetkiliKontrolu().tuz() == QString("abc"); }));
  std::vector<std::optional<QString>> cevaplar;
  s_->yetkiliDene("masaustu", "4321", [&](auto c) { cevaplar.push_back(c); });
  const Json m = son(1);
  EXPECT_EQ(m.dump(),
            (Json{{"tip", "yetkili"},
                  {"islem", "masaustu"},
                  {"ozet", "7fafc89b74648b440de3497d728135162b7497e1c529fcc9b9bf136c06bce038"}})
                .dump());
  // Five seconds without an answer end the try with an error, and the callback has run exactly
  // once.
  ilerle(5000);
  ASSERT_EQ(cevaplar.size(), 1u);
  EXPECT_EQ(cevaplar[0], QString("Kasa cevap vermedi. Yeniden deneyin."));
  kasa_.gonder({{"tip", "yetkiliSonuc"}, {"ok", true}});  // too late: no effect
  // The condition is never met, so this waits out the 100 ms in which the late answer can arrive
  // and be ignored.
  bekle([] { return false; }, 100);
  EXPECT_EQ(cevaplar.size(), 1u);

  // Without a salt the PIN itself; an answer in time is taken.
  kasa_.gonder({{"tip", "tuz"}, {"deger", ""}});
  ASSERT_TRUE(bekle([&] { return s_->yetkiliKontrolu().tuz() == QString(""); }));
  const auto n = kasa_.gelenler.size();
  s_->yetkiliDene("ayar", "4321", [&](auto c) { cevaplar.push_back(c); });
  EXPECT_EQ(son(n)["sifre"], "4321");
  kasa_.gonder({{"tip", "yetkiliSonuc"}, {"ok", false}, {"mesaj", "Hayır."}});
  ASSERT_TRUE(bekle([&] { return cevaplar.size() == 2; }));
  EXPECT_EQ(cevaplar[1], QString("Hayır."));
  EXPECT_TRUE(ayiklama.satirlar.filter("4321").isEmpty());
  EXPECT_TRUE(gunluk().filter("4321").isEmpty());
}

TEST_F(EylemTest, YetkiliSonuclari) {
  kur(false);
  s_->yetkili();
  EXPECT_EQ(arayuz_.dialoglar, 1);
  EXPECT_FALSE(arayuz_.sonBagli);
  // The outcome is handed straight to the controller, so this test covers what follows a granted
  // operation and not the check of the code.
  arayuz_.sonuc(QString("ayar"));
  EXPECT_EQ(s_->gorunum(), Gorunum::kurulum);
  ASSERT_TRUE(std::holds_alternative<KurulumGirdileri>(s_->ekranTanimi()));
  auto k = std::get<KurulumGirdileri>(s_->ekranTanimi());
  EXPECT_TRUE(k.yetkiliAyar);
  EXPECT_FALSE(k.onYetkili);
  ASSERT_TRUE(k.onVazgec);
  k.onVazgec();
  EXPECT_EQ(s_->gorunum(), Gorunum::kilit);

  s_->yetkili();
  arayuz_.sonuc(QString("masaustu"));
  // The desktop is opened for a limited time, with 600 seconds on the card; onKilitle ends it
  // early and brings the lock back.
  EXPECT_EQ(s_->gorunum(), Gorunum::bakim);
  EXPECT_EQ(std::get<BakimGirdileri>(s_->ekranTanimi()).kalanSn, 600);
  std::get<BakimGirdileri>(s_->ekranTanimi()).onKilitle();
  EXPECT_EQ(s_->gorunum(), Gorunum::kilit);

  s_->yetkili();
  arayuz_.sonuc(std::nullopt);
  EXPECT_EQ(s_->gorunum(), Gorunum::kilit);

  // Drops the earlier window commands, so the order checked below belongs to the closing.
  pencere_.kayit.clear();
  s_->yetkili();
  arayuz_.sonuc(QString("kapat"));
  const Ayar okunan = Ayar::oku(ortam_);
  ASSERT_TRUE(okunan.kapaliBitis);
  // The end of the closed time is written to the file as a moment 1800 seconds, half an hour, from
  // now on the test clock.
  EXPECT_EQ(saat_.simdi().secsTo(okunan.kapaliBitis->an), 1800);
  EXPECT_EQ(kayitliKilit_.c.last(), "birak");
  // The window has to be allowed to close before it is destroyed, so the two commands must follow
  // each other directly. If nothing follows, value gives an empty string and the check fails
  // without reading past the list.
  const auto i = pencere_.kayit.indexOf("kapatmayiReddet(false)");
  ASSERT_GE(i, 0);
  EXPECT_EQ(pencere_.kayit.value(i + 1), "yokEt");
}

// A drag the window refuses is written with the window's reason.
TEST_F(EylemTest, SuruklemeHatasiYazilir) {
  kur(false);
  test::AyiklamaYakalayici ayiklama;
  pencere_.hatalar["suruklemeyiBaslat"] = "pencere taşınamaz";
  s_->surukle();
  EXPECT_EQ(ayiklama.say("[vek] pencere komutu: pencere taşınamaz"), 1);
  pencere_.hatalar.clear();
  s_->surukle();
  // The second drag succeeds, so the count for the bare prefix is still the one line from the
  // first, although both drags reached the window.
  EXPECT_EQ(ayiklama.say("[vek] pencere komutu: "), 1);
  EXPECT_EQ(pencere_.kayit.count("suruklemeyiBaslat"), 2);
}

TEST_F(EylemTest, EslesmeKaydiBaglantiyiYenidenKurar) {
  kur(true);
  durumGonder({{"durum", "kilitli"}});
  test::SahteKasa yeni;
  auto k = std::get<KilitGirdileri>(s_->ekranTanimi());
  s_->kaydet(yeni.adres(), "654321", true);
  // Checked without waiting: saving drops the old cashier's record at once, so its state is not
  // shown while the new link is being made.
  EXPECT_FALSE(s_->oturum().durum());
  EXPECT_EQ(s_->baglanti().baglantiUyarisi(), std::nullopt);
  ASSERT_TRUE(bekle([&] { return !yeni.tipi("merhaba").empty(); }));
  EXPECT_EQ(yeni.tipi("merhaba").front()["kod"], "654321");
  const Ayar okunan = Ayar::oku(ortam_);
  EXPECT_EQ(okunan.kasaAdres, yeni.adres());
  EXPECT_TRUE(okunan.gevsek);
  // The old link's end was not a loss of connection.
  EXPECT_TRUE(gunluk().filter("koptu").isEmpty());
}

TEST_F(EylemTest, OyunAcmaBasarisiVeHatasi) {
  kur(true);
  // One entry for each outcome: 7 has the target the fake starts, 8 has no target, and 9 has one
  // that fails to start.
  kasa_.gonder({{"tip", "kurallar"},
                {"oyunlar", Json::array({{{"id", 7}, {"ad", "A"}, {"hedef", "a"}},
                                         {{"id", 8}, {"ad", "B"}},
                                         {{"id", 9}, {"ad", "C"}, {"hedef", "c"}}})}});
  durumGonder({{"durum", "acik"}});
  ASSERT_TRUE(std::get<PanelGirdileri>(s_->ekranTanimi()).onOyunlar);
  std::get<PanelGirdileri>(s_->ekranTanimi()).onOyunlar();
  EXPECT_EQ(s_->gorunum(), Gorunum::oyunlar);
  auto o = std::get<OyunlarGirdileri>(s_->ekranTanimi());
  o.onAc(o.oyunlar[1]);
  o.onAc(o.oyunlar[2]);  // nothing started: the customer is told, the cashier is not
  EXPECT_EQ(arayuz_.bildirimler, (QStringList{"Bu oyunun bilgisi eksik. Kasaya başvurun.",
                                              "Oyun başlatılamadı. Kasaya başvurun."}));
  EXPECT_EQ(s_->gorunum(), Gorunum::oyunlar);
  // Here the wait is expected to run out: 200 ms pass without the cashier hearing of the two
  // failed starts.
  EXPECT_FALSE(bekle([&] { return !kasa_.tipi("oyunAcildi").empty(); }, 200));
  const auto n = kasa_.gelenler.size();
  o.onAc(o.oyunlar[0]);
  // The rules gave the id as the number 7, but it is reported back as the text "7". Only a
  // successful start leaves the games view for the small one.
  EXPECT_EQ(son(n).dump(), R"({"tip":"oyunAcildi","id":"7"})");
  EXPECT_EQ(s_->gorunum(), Gorunum::mini);
  EXPECT_TRUE(gunluk().contains("oyun açılıyor: A"));
}

TEST_F(EylemTest, KilitEkraniBilesimi) {
  kur(false);
  auto k = std::get<KilitGirdileri>(s_->ekranTanimi());
  EXPECT_EQ(k.durum, "baglaniyor");
  EXPECT_EQ(k.uyari, KasaBaglantisi::araniyorMetni());
  EXPECT_EQ(k.masaAdi, "Simülatör");
  // Hands a record to the controller directly, without a link. Its masa is empty and its device is
  // "pc", and the name shown changes from "Simülatör" to "Bilgisayar".
  s_->mesaj(R"({"tip":"durum","durum":"kilitli","masa":"","uyeAcik":true,"cihaz":"pc"})");
  k = std::get<KilitGirdileri>(s_->ekranTanimi());
  EXPECT_EQ(k.masaAdi, "Bilgisayar");
  EXPECT_EQ(k.uyari, KasaBaglantisi::yokMetni());  // the record cleared the search notice
  EXPECT_TRUE(k.uyeAcik);
  // The record says "acik", but it is timed and has 0 left, so the time-is-up screen is expected.
  // One second later the elapsed time has gone from 3600 to 3601, while the amounts stay as the
  // record gave them.
  s_->mesaj(R"({"tip":"durum","durum":"acik","sureli":true,"kalan":0,"gecen":3600,"toplam":6000,"siparisTutari":1500,"masa":"M7"})");
  ilerle(1000);
  const auto d = std::get<SureDolduGirdileri>(s_->ekranTanimi());
  EXPECT_EQ(d.masaAdi, "M7");
  EXPECT_EQ(d.gecen, 3601);
  EXPECT_EQ(d.toplam, 6000);
  EXPECT_EQ(d.siparisTutari, 1500);
  s_->mesaj(R"({"tip":"durum","durum":"duraklatildi","kalan":90,"devamTalep":true})");
  ilerle(1000);
  const auto p = std::get<DuraklatildiGirdileri>(s_->ekranTanimi());
  // While paused the time left stands still: it is still 90 after a second.
  EXPECT_EQ(p.kalan, 90);
  EXPECT_TRUE(p.devamTalep);
}

TEST_F(EylemTest, BagliAmaKayitsizIkenAfisYok) {
  kur(true);
  const auto k = std::get<KilitGirdileri>(s_->ekranTanimi());
  EXPECT_EQ(k.durum, "baglaniyor");
  // The state name is "baglaniyor" as in the offline case, but with the link up there is no
  // warning line.
  EXPECT_FALSE(k.uyari);
}

}  // namespace
}  // namespace vek
