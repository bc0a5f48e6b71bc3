#include "sahte_pencere.h"

namespace vek::test {

QString SahtePencere::metin(const PencereKomutu& k) {
  auto r = [](const QRect& d) {
    return QStringLiteral("%1,%2,%3,%4").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height());
  };
  auto b = [](bool x) { return x ? QStringLiteral("true") : QStringLiteral("false"); };
  switch (k.islem) {
    case PencereIslemi::boyutlanabilir: return "boyutlanabilir(" + b(k.bayrak) + ")";
    case PencereIslemi::tasinabilir: return "tasinabilir(" + b(k.bayrak) + ")";
    case PencereIslemi::hepUstte: return "hepUstte";
    case PencereIslemi::sinirlar: return "sinirlar(" + r(k.dikdortgen) + ")";
    case PencereIslemi::boyut:
      return QStringLiteral("boyut(%1x%2)").arg(k.dikdortgen.width()).arg(k.dikdortgen.height());
    case PencereIslemi::sagUsteHizala: return "sagUsteHizala(" + r(k.dikdortgen) + ")";
    case PencereIslemi::ortala: return "ortala(" + r(k.dikdortgen) + ")";
    case PencereIslemi::odakla: return "odakla";
    case PencereIslemi::goster: return "goster";
    case PencereIslemi::geriYukle: return "geriYukle";
    case PencereIslemi::kucultulmusMu: return "kucultulmusMu?";
    case PencereIslemi::odaktaMi: return "odaktaMi?";
    case PencereIslemi::sinirlariAl: return "sinirlariAl?";
    case PencereIslemi::kapatmayiReddet: return "kapatmayiReddet(" + b(k.bayrak) + ")";
    case PencereIslemi::yokEt: return "yokEt";
    case PencereIslemi::baslik: return "baslik(" + k.metin + ")";
    case PencereIslemi::baslikCubugunuGizle: return "baslikCubugunuGizle";
    case PencereIslemi::tamEkranMi: return "tamEkranMi?";
    case PencereIslemi::tamEkrandanCik: return "tamEkrandanCik";
    case PencereIslemi::buyutulmusMu: return "buyutulmusMu?";
    case PencereIslemi::buyutmeyiKaldir: return "buyutmeyiKaldir";
    case PencereIslemi::suruklemeyiBaslat: return "suruklemeyiBaslat";
    case PencereIslemi::yuzdur:
      return "yuzdur(" + b(k.bayrak) + (k.dikdortgen.isValid() ? ";" + r(k.dikdortgen) : "") + ")";
    case PencereIslemi::kilitle:
      return "kilitle(" + b(k.bayrak) + (k.dikdortgen.isValid() ? ";" + r(k.dikdortgen) : "") + ")";
    case PencereIslemi::odagiGeriVer: return "odagiGeriVer";
    case PencereIslemi::ortuler: {
      QStringList a;
      for (const QRect& d : k.alanlar) a << r(d);
      return "ortuler(" + b(k.bayrak) + ";" + a.join(';') + ")";
    }
  }
  return "?";
}

void SahtePencere::calistir(const PencereKomutu& k, Cevap cevap) {
  kayit << metin(k);
  PencereCevabi c;
  switch (k.islem) {
    case PencereIslemi::tamEkranMi: c.bayrak = tamEkran; break;
    case PencereIslemi::tamEkrandanCik: tamEkran = false; break;
    case PencereIslemi::buyutulmusMu: c.bayrak = buyutulmus; break;
    case PencereIslemi::buyutmeyiKaldir: buyutulmus = false; break;
    case PencereIslemi::kucultulmusMu: c.bayrak = kucultulmus; break;
    case PencereIslemi::geriYukle: kucultulmus = false; break;
    case PencereIslemi::odaktaMi: c.bayrak = odakta; break;
    case PencereIslemi::sinirlariAl: c.dikdortgen = sinir; break;
    case PencereIslemi::sinirlar: sinir = k.dikdortgen; break;
    case PencereIslemi::boyut: sinir.setSize(k.dikdortgen.size()); break;
    default: break;
  }
  if (!cevap) return;
  if (cevapVer) {
    cevap(c);
  } else {
    bekleyenler.push_back(std::move(cevap));
  }
}

}  // namespace vek::test
