// Reading the cashier's frames into typed messages, the builders of the seat's own, and
// the protocol page against the code's lists.
#include "app/link/kasa_protokolu.h"
#include "app/link/kasa_mesajlari.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace vek::protokol {
namespace {

std::string metni(std::string_view s) { return std::string(s); }

DurumKaydi kayit(const std::function<void(DurumKaydi&)>& degistir) {
  DurumKaydi k;
  degistir(k);
  return k;
}

// Frames to the message each must give: the rules for absent values, wrong JSON types,
// exactly-true flags, unknown kinds and hostile input.
TEST(KasaProtokolu, CercevelerTureOkunur) {
  const std::string derin =
      R"({"tip":"durum","masa":)" + std::string(200, '[') + std::string(200, ']') + "}";
  const std::string cokDerinDegil =
      R"({"tip":"durum","masa":)" + std::string(60, '[') + std::string(60, ']') + "}";
  const QString bos;
  struct Durum {
    std::string cerceve;
    Gelen beklenen;
  } const durumlar[] = {
      // not a message
      {"", Okunamadi{"geçersiz JSON"}},
      {"{bozuk", Okunamadi{"geçersiz JSON"}},
      {"\xff\xfe", Okunamadi{"geçersiz JSON"}},
      {derin, Okunamadi{"geçersiz JSON"}},
      {"[1,2]", Okunamadi{"nesne değil"}},
      {"42", Okunamadi{"nesne değil"}},
      {"null", Okunamadi{"nesne değil"}},
      {R"("durum")", Okunamadi{"nesne değil"}},
      // kinds that are none of ours
      {"{}", BilinmeyenTip{bos}},
      {R"({"durum":"acik"})", BilinmeyenTip{bos}},
      {R"({"tip":null})", BilinmeyenTip{bos}},
      {R"({"tip":"bilinmeyen"})", BilinmeyenTip{"bilinmeyen"}},
      {R"({"tip":"Bakim"})", BilinmeyenTip{"Bakim"}},
      {R"({"tip":"bakım"})", BilinmeyenTip{"bakım"}},
      {R"({"tip":" bakim"})", BilinmeyenTip{" bakim"}},
      {R"({"tip":7})", BilinmeyenTip{"7"}},
      {R"({"tip":["bakim"]})", BilinmeyenTip{R"(["bakim"])"}},
      {R"({"tip":"merhaba"})", BilinmeyenTip{"merhaba"}},  // ours to send, not to read
      // bakim: 1 to 120 whole minutes, anything else 15
      {R"({"tip":"bakim","dakika":30})", Bakim{30}},
      {R"({"tip":"bakim","dakika":1})", Bakim{1}},
      {R"({"tip":"bakim","dakika":120})", Bakim{120}},
      {R"({"tip":"bakim","dakika":0})", Bakim{15}},
      {R"({"tip":"bakim","dakika":121})", Bakim{15}},
      {R"({"tip":"bakim","dakika":-5})", Bakim{15}},
      {R"({"tip":"bakim","dakika":"30"})", Bakim{15}},
      {R"({"tip":"bakim","dakika":30.0})", Bakim{15}},
      {R"({"tip":"bakim","dakika":18446744073709551615})", Bakim{15}},
      {R"({"tip":"bakim","dakika":1e300})", Bakim{15}},
      {R"({"tip":"bakim"})", Bakim{15}},
      {R"({"tip":"bakim","dakika":30,"baska":{"x":[1]}})", Bakim{30}},
      // flags are set by exactly true
      {R"({"tip":"ekranIste","kucuk":true})", EkranIste{true}},
      {R"({"tip":"ekranIste","kucuk":"true"})", EkranIste{false}},
      {R"({"tip":"ekranIste","kucuk":1})", EkranIste{false}},
      {R"({"tip":"ekranIste"})", EkranIste{false}},
      {R"({"tip":"guc","islem":"yenidenBaslat"})", Guc{true}},
      {R"({"tip":"guc","islem":"kapat"})", Guc{false}},
      {R"({"tip":"guc","islem":"YenidenBaslat"})", Guc{false}},
      {R"({"tip":"guc"})", Guc{false}},
      // lists keep their objects only
      {R"({"tip":"kurallar","oyunlar":[{"id":7},"yazı",3,[],{"id":"8"}],"duyuru":" Hoş "})",
       Kurallar{{Json{{"id", 7}}, Json{{"id", "8"}}}, " Hoş "}},
      {R"({"tip":"kurallar","oyunlar":{"id":7},"duyuru":5})", Kurallar{{}, "5"}},
      {R"({"tip":"kurallar","duyuru":null})", Kurallar{}},
      {R"({"tip":"kurallar","duyuru":{"a":[1,{"b":null}]}})",
       Kurallar{{}, R"({"a":[1,{"b":null}]})"}},
      {R"({"tip":"menu","urunler":[{"id":1,"fiyat":2500},null]})",
       Menu{{Json{{"id", 1}, {"fiyat", 2500}}}}},
      {R"({"tip":"menu","urunler":"yok"})", Menu{}},
      {R"({"tip":"menu"})", Menu{}},
      {R"({"tip":"mesajlar","liste":[{"metin":"a","kasadan":true},"b"]})",
       Mesajlar{{Json{{"metin", "a"}, {"kasadan", true}}}}},
      {R"({"tip":"mesajlar","liste":7})", Mesajlar{}},
      {R"({"tip":"bakimBitir","dakika":3})", BakimBitir{}},
      // yeniKod: six characters once trimmed, whatever they are
      {R"({"tip":"yeniKod","kod":" 654321 "})", YeniKod{"654321"}},
      {R"({"tip":"yeniKod","kod":123456})", YeniKod{"123456"}},
      {R"({"tip":"yeniKod","kod":"abcdef"})", YeniKod{"abcdef"}},
      {R"({"tip":"yeniKod","kod":12345})", YeniKod{}},
      {R"({"tip":"yeniKod","kod":"1234567"})", YeniKod{}},
      {R"({"tip":"yeniKod","kod":null})", YeniKod{}},
      {R"({"tip":"yeniKod"})", YeniKod{}},
      {R"({"tip":"tuz","deger":"abc"})", Tuz{"abc"}},
      {R"({"tip":"tuz","deger":12})", Tuz{"12"}},
      {R"({"tip":"tuz"})", Tuz{bos}},
      // optional texts: none when absent or null
      {R"({"tip":"hata","mesaj":"Kod yanlış"})", Hata{"Kod yanlış"}},
      {R"({"tip":"hata","mesaj":5})", Hata{"5"}},
      {R"({"tip":"hata","mesaj":""})", Hata{bos}},
      {R"({"tip":"hata","mesaj":null})", Hata{}},
      {R"({"tip":"hata"})", Hata{}},
      {R"({"tip":"uyeSonuc","ok":true})", UyeSonuc{true, {}}},
      {R"({"tip":"uyeSonuc","ok":"true","mesaj":"Bakiye yok."})", UyeSonuc{false, "Bakiye yok."}},
      {R"({"tip":"uyeSonuc","mesaj":null})", UyeSonuc{false, {}}},
      {R"({"tip":"yetkiliSonuc","ok":1})", YetkiliSonuc{false, {}}},
      {R"({"tip":"yetkiliSonuc","ok":true,"mesaj":"x"})", YetkiliSonuc{true, "x"}},
      // the session-state record
      {R"({"tip":"durum"})", DurumKaydi{}},
      {R"({"tip":"durum","durum":"acik","sureli":true,"kalan":600,"gecen":100,"uyariDk":3,)"
       R"("uye":"Ali","bakiye":1250,"toplam":6000,"siparisTutari":1500,"siparisBekliyor":2,)"
       R"("cagri":true,"molaTalep":true,"molaRed":true,"devamTalep":true,"devamRed":true,)"
       R"("ekSureTalep":true,"ekSureRed":true,"talep":true,"talepRed":true,"uyeAcik":true,)"
       R"("okunmamis":4,"masa":"M7","salon":"Arena","cihaz":"pc","fazla":[1]})",
       kayit([](DurumKaydi& k) {
         k.durum = "acik";
         k.sureli = k.cagri = k.molaTalep = k.molaRed = k.devamTalep = k.devamRed = true;
         k.ekSureTalep = k.ekSureRed = k.talep = k.talepRed = k.uyeAcik = true;
         k.kalan = 600;
         k.gecen = 100;
         k.uyariDk = 3;
         k.uye = "Ali";
         k.bakiye = 1250;
         k.toplam = 6000;
         k.siparisTutari = 1500;
         k.siparisBekliyor = 2;
         k.okunmamis = 4;
         k.masa = "M7";
         k.salon = "Arena";
         k.cihaz = "pc";
       })},
      {R"({"tip":"durum","durum":null,"kalan":"600","uyariDk":null,"bakiye":null,"okunmamis":null})",
       DurumKaydi{}},
      {R"({"tip":"durum","durum":5,"kalan":600.0,"gecen":"100","bakiye":"x","okunmamis":"3"})",
       kayit([](DurumKaydi& k) {
         k.durum = "5";
         k.bakiye = 0;
         k.okunmamis.reset();
       })},
      {R"({"tip":"durum","durum":"","sureli":"true","cagri":1,"talep":false})",
       kayit([](DurumKaydi& k) { k.durum = ""; })},
      // huge numbers: held within ±2^61, or not whole numbers at all
      {R"({"tip":"durum","kalan":4611686018427387904,"gecen":-4611686018427387904,)"
       R"("toplam":9223372036854775807,"okunmamis":4611686018427387904})",
       kayit([](DurumKaydi& k) {
         k.kalan = kSayiSiniri;
         k.gecen = -kSayiSiniri;
         k.toplam = kSayiSiniri;
         k.okunmamis = std::int64_t{1} << 62;  // as sent
       })},
      {R"({"tip":"durum","kalan":9223372036854775808,"gecen":1e300,"uyariDk":-1e300,)"
       R"("okunmamis":18446744073709551615})",
       kayit([](DurumKaydi& k) { k.okunmamis.reset(); })},
      {R"({"tip":"durum","kalan":-9223372036854775808})",
       kayit([](DurumKaydi& k) { k.kalan = -kSayiSiniri; })},
      {cokDerinDegil, kayit([&](DurumKaydi& k) {
         k.masa = QString::fromStdString(std::string(60, '[') + std::string(60, ']'));
       })},
      {R"({"tip":"durum","masa":{"a":[1,{"b":null}]},"salon":true,"cihaz":["pc"]})",
       kayit([](DurumKaydi& k) {
         k.masa = R"({"a":[1,{"b":null}]})";
         k.salon = "true";
         k.cihaz = R"(["pc"])";
       })},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.cerceve.substr(0, 200));
    const Gelen g = gelenCoz(std::string_view(d.cerceve));
    EXPECT_EQ(g.index(), d.beklenen.index());
    EXPECT_TRUE(g == d.beklenen);
    // The link hands frames over as text: the same message.
    EXPECT_TRUE(gelenCoz(QString::fromUtf8(d.cerceve.data(),
                                           static_cast<qsizetype>(d.cerceve.size()))) == g);
  }
}

// Each key of the record, alone in a frame with a value of every JSON shape, lands in its
// own field and nowhere else, read by the same rules the helpers of json_yardim.h apply.
TEST(KasaProtokolu, KayitAnahtarlariKendiAlaninaOkunur) {
  using Kur = std::function<void(DurumKaydi&, const Json&, const std::string&)>;
  auto bayragi = [](bool DurumKaydi::*alan) -> Kur {
    return [alan](DurumKaydi& k, const Json& m, const std::string& a) { k.*alan = bayrak(m, a); };
  };
  auto sayiyi = [](std::int64_t DurumKaydi::*alan) -> Kur {
    return
        [alan](DurumKaydi& k, const Json& m, const std::string& a) { k.*alan = sinirliSayi(m, a); };
  };
  auto metniOku = [](QString DurumKaydi::*alan) -> Kur {
    return
        [alan](DurumKaydi& k, const Json& m, const std::string& a) { k.*alan = metinBicimi(m, a); };
  };
  auto varMi = [](const Json& m, const std::string& a) { return m.contains(a) && !m[a].is_null(); };
  const std::map<std::string, Kur> alanlar = {
      {"durum",
       [&](DurumKaydi& k, const Json& m, const std::string& a) {
         if (varMi(m, a)) k.durum = metinBicimi(m, a);
       }},
      {"sureli", bayragi(&DurumKaydi::sureli)},
      {"kalan",
       [](DurumKaydi& k, const Json& m, const std::string& a) { k.kalan = sinirliTamSayi(m, a); }},
      {"gecen", sayiyi(&DurumKaydi::gecen)},
      {"uyariDk", [](DurumKaydi& k, const Json& m,
                     const std::string& a) { k.uyariDk = sinirliTamSayi(m, a); }},
      {"uye", metniOku(&DurumKaydi::uye)},
      {"bakiye",
       [&](DurumKaydi& k, const Json& m, const std::string& a) {
         if (varMi(m, a)) k.bakiye = sinirliSayi(m, a);
       }},
      {"toplam", sayiyi(&DurumKaydi::toplam)},
      {"siparisTutari", sayiyi(&DurumKaydi::siparisTutari)},
      {"siparisBekliyor", sayiyi(&DurumKaydi::siparisBekliyor)},
      {"cagri", bayragi(&DurumKaydi::cagri)},
      {"molaTalep", bayragi(&DurumKaydi::molaTalep)},
      {"molaRed", bayragi(&DurumKaydi::molaRed)},
      {"devamTalep", bayragi(&DurumKaydi::devamTalep)},
      {"devamRed", bayragi(&DurumKaydi::devamRed)},
      {"ekSureTalep", bayragi(&DurumKaydi::ekSureTalep)},
      {"ekSureRed", bayragi(&DurumKaydi::ekSureRed)},
      {"talep", bayragi(&DurumKaydi::talep)},
      {"talepRed", bayragi(&DurumKaydi::talepRed)},
      {"uyeAcik", bayragi(&DurumKaydi::uyeAcik)},
      {"okunmamis",
       [&](DurumKaydi& k, const Json& m, const std::string& a) {
         k.okunmamis = varMi(m, a) ? tamSayi(m, a) : std::optional<std::int64_t>(0);
       }},
      {"masa", metniOku(&DurumKaydi::masa)},
      {"salon", metniOku(&DurumKaydi::salon)},
      {"cihaz", metniOku(&DurumKaydi::cihaz)},
  };
  std::set<std::string> listede;
  for (std::string_view a : DurumKaydi::kAlanlar) listede.insert(std::string(a));
  std::set<std::string> tabloda;
  for (const auto& [a, kur] : alanlar) tabloda.insert(a);
  EXPECT_EQ(listede, tabloda);

  const Json degerler[] = {nullptr,
                           true,
                           false,
                           0,
                           1,
                           -1,
                           30,
                           30.0,
                           0.5,
                           "30",
                           "",
                           "acik",
                           "pc",
                           " x ",
                           (std::int64_t{1} << 61) + 1,
                           -(std::int64_t{1} << 61) - 1,
                           INT64_MIN,
                           INT64_MAX,
                           std::uint64_t{1} << 63,
                           UINT64_MAX,
                           1e300,
                           -1e300,
                           Json::array(),
                           Json::object(),
                           Json::parse(R"([[["x"]],{"a":{"b":[1,2]}}])"),
                           Json::parse(R"({"durum":"acik"})")};
  for (const auto& [anahtar, kur] : alanlar) {
    for (const Json& deger : degerler) {
      Json m = {{"tip", "durum"}};
      m[anahtar] = deger;
      SCOPED_TRACE(m.dump());
      const Gelen g = gelenCoz(m.dump());
      ASSERT_TRUE(std::holds_alternative<DurumKaydi>(g));
      DurumKaydi beklenen;
      kur(beklenen, m, anahtar);
      EXPECT_TRUE(std::get<DurumKaydi>(g) == beklenen);
    }
  }
}

// Every kind the seat reads is matched by its own name.
TEST(KasaProtokolu, HerGelenTurAdiylaTanilir) {
  for (const Tur& t : kGelenTurler) {
    SCOPED_TRACE(metni(t.tip));
    const Gelen g = gelenCoz(Json{{"tip", metni(t.tip)}}.dump());
    EXPECT_FALSE(std::holds_alternative<BilinmeyenTip>(g));
    EXPECT_FALSE(std::holds_alternative<Okunamadi>(g));
    std::string_view bulunan;
    std::visit(
        [&](const auto& m) {
          if constexpr (ayrinti::TuruVar<std::decay_t<decltype(m)>>) bulunan = m.kTip;
        },
        g);
    EXPECT_EQ(bulunan, t.tip);
  }
}

// Every builder of the seat's messages puts "tip" first and then only keys of its kind's
// row, in the row's order; between them the cases below use every key of every row.
TEST(KasaProtokolu, GidenlerTabloyaUyar) {
  mesajlar::MerhabaBilgisi kodla;
  kodla.kod = "123456";
  kodla.makineKimligi = "0123456789abcdef0123456789abcdef";
  kodla.cihaz = "koltuk-1";
  kodla.surum = "1.0";
  kodla.kurcalama = true;
  mesajlar::MerhabaBilgisi kirayla = kodla;
  kirayla.kira = "k1";
  kirayla.kiraAnahtar = "gizli";
  kirayla.makineKimligi.clear();
  kirayla.kurcalama = false;
  const Json gidenler[] = {
      mesajlar::merhaba(kodla),
      mesajlar::merhaba(kirayla),
      mesajlar::ekran("/9j/", true),
      mesajlar::mesajOkundu(),
      mesajlar::metinMesaji("Merhaba"),
      mesajlar::siparis({{"7", 2}}),
      mesajlar::talep(60),
      mesajlar::talep(std::nullopt),
      mesajlar::talepIptal(),
      mesajlar::uyeGiris("12", "s"),
      mesajlar::cagri(),
      mesajlar::cagriIptal(),
      mesajlar::molaTalep(),
      mesajlar::molaIptal(),
      mesajlar::ekSureTalep(),
      mesajlar::ekSureIptal(),
      mesajlar::devamTalep(),
      mesajlar::devamIptal(),
      mesajlar::oyunAcildi("7"),
      mesajlar::yetkili("ayar", "tuz", "1234"),
      mesajlar::yetkili("kapat", "", "1234"),
  };
  std::map<std::string, std::set<std::string>> kullanilan;
  for (const Json& m : gidenler) {
    SCOPED_TRACE(m.dump());
    ASSERT_FALSE(m.empty());
    ASSERT_EQ(m.begin().key(), "tip");
    const std::string tip = m["tip"].get<std::string>();
    const Tur* tur = nullptr;
    for (const Tur& t : kGidenTurler) {
      if (t.tip == tip) tur = &t;
    }
    ASSERT_TRUE(tur) << tip;
    std::size_t sira = 0;
    auto& ku = kullanilan[tip];
    for (auto it = std::next(m.begin()); it != m.end(); ++it) {
      while (sira < tur->alanlar.size() && tur->alanlar[sira] != it.key()) ++sira;
      ASSERT_LT(sira, tur->alanlar.size()) << it.key() << " yok ya da sırası yanlış";
      ku.insert(it.key());
    }
  }
  for (const Tur& t : kGidenTurler) {
    SCOPED_TRACE(metni(t.tip));
    ASSERT_TRUE(kullanilan.count(metni(t.tip)));
    std::set<std::string> satir;
    for (std::string_view a : t.alanlar) satir.insert(std::string(a));
    EXPECT_EQ(kullanilan[metni(t.tip)], satir);
  }
}

// The rows of one table of docs/PROTOKOL.md: the kind, then its keys, each in backticks.
std::vector<std::pair<std::string, std::vector<std::string>>> sayfaTablosu(const QString& sayfa,
                                                                           const QString& baslik) {
  std::vector<std::pair<std::string, std::vector<std::string>>> satirlar;
  const qsizetype bas = sayfa.indexOf(QStringLiteral("\n## ") + baslik + u'\n');
  if (bas < 0) return satirlar;
  const qsizetype son = sayfa.indexOf(QStringLiteral("\n## "), bas + 1);
  static const QRegularExpression tirnakli(QStringLiteral("`([^`]*)`"));
  for (const QString& satir : sayfa.mid(bas, son < 0 ? -1 : son - bas).split(u'\n')) {
    if (!satir.startsWith(QStringLiteral("| `"))) continue;
    const QStringList hucreler = satir.split(u'|');
    if (hucreler.size() < 4) continue;
    const auto tur = tirnakli.match(hucreler[1]);
    std::vector<std::string> alanlar;
    for (auto it = tirnakli.globalMatch(hucreler[2]); it.hasNext();) {
      alanlar.push_back(it.next().captured(1).toStdString());
    }
    satirlar.emplace_back(tur.captured(1).toStdString(), std::move(alanlar));
  }
  return satirlar;
}

template <std::size_t N>
std::vector<std::pair<std::string, std::vector<std::string>>> koddaki(
    const std::array<Tur, N>& turler) {
  std::vector<std::pair<std::string, std::vector<std::string>>> satirlar;
  for (const Tur& t : turler) {
    std::vector<std::string> alanlar;
    for (std::string_view a : t.alanlar) alanlar.emplace_back(a);
    satirlar.emplace_back(std::string(t.tip), std::move(alanlar));
  }
  return satirlar;
}

// The protocol page lists the same kinds, keys and order as the code.
TEST(KasaProtokolu, SayfaKodlaAyni) {
  QFile f(QStringLiteral(VEK_PROTOKOL_SAYFASI));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << VEK_PROTOKOL_SAYFASI;
  const QString sayfa = QString::fromUtf8(f.readAll());
  EXPECT_EQ(sayfaTablosu(sayfa, QStringLiteral("Cashier to seat")), koddaki(kGelenTurler));
  EXPECT_EQ(sayfaTablosu(sayfa, QStringLiteral("Seat to cashier")), koddaki(kGidenTurler));
}

}  // namespace
}  // namespace vek::protokol
