#pragma once

#include "app/controller/gorunum_olculeri.h"

#include <QColor>
#include <QSize>

// The look in layers: the palette (every colour literal once), colours by role, the
// button and text looks built from them, then sizes. Widgets take a look by name.
namespace vek::tema {

// The palette, by hue; the number orders the shades of a hue from light to dark.
namespace palet {
inline constexpr QColor kBeyaz{0xFF, 0xFF, 0xFF};
inline constexpr QColor kSiyah{0x00, 0x00, 0x00};

inline constexpr QColor kArduvaz25{0xF4, 0xF6, 0xFB};
inline constexpr QColor kArduvaz50{0xF1, 0xF5, 0xFB};
inline constexpr QColor kArduvaz75{0xF1, 0xF4, 0xF9};
inline constexpr QColor kArduvaz100{0xE6, 0xEA, 0xF1};
inline constexpr QColor kArduvaz150{0xDD, 0xE2, 0xEC};
inline constexpr QColor kArduvaz200{0xD5, 0xDB, 0xE8};
inline constexpr QColor kArduvaz250{0xC9, 0xD0, 0xDE};
inline constexpr QColor kArduvaz300{0xC5, 0xCE, 0xDD};
inline constexpr QColor kArduvaz400{0xA3, 0xAE, 0xC2};
inline constexpr QColor kArduvaz450{0x8B, 0x96, 0xA8};
inline constexpr QColor kArduvaz500{0x7D, 0x8A, 0xA3};
inline constexpr QColor kArduvaz600{0x55, 0x64, 0x7F};
inline constexpr QColor kArduvaz650{0x4A, 0x53, 0x64};
inline constexpr QColor kArduvaz700{0x3E, 0x4D, 0x6B};
inline constexpr QColor kArduvaz750{0x2E, 0x3B, 0x55};
inline constexpr QColor kArduvaz775{0x2A, 0x36, 0x50};
inline constexpr QColor kArduvaz800{0x26, 0x32, 0x4A};
inline constexpr QColor kArduvaz850{0x1B, 0x23, 0x33};
inline constexpr QColor kArduvaz875Yarisaydam{0x17, 0x20, 0x32, 235};
inline constexpr QColor kArduvaz900{0x10, 0x18, 0x27};
inline constexpr QColor kArduvaz950{0x0E, 0x15, 0x23};

inline constexpr QColor kTurkuaz50{0xE3, 0xF4, 0xF4};
inline constexpr QColor kTurkuaz75{0xE1, 0xF2, 0xF3};
inline constexpr QColor kTurkuaz600{0x0E, 0x7C, 0x86};
inline constexpr QColor kTurkuaz800{0x0A, 0x5C, 0x63};

inline constexpr QColor kCamgobegi100{0xA5, 0xF3, 0xFC};
inline constexpr QColor kCamgobegi400{0x22, 0xD3, 0xEE};
inline constexpr QColor kCamgobegi900{0x17, 0x34, 0x4A};

inline constexpr QColor kKehribar200{0xFD, 0xE6, 0x8A};
inline constexpr QColor kKehribar300{0xFC, 0xD3, 0x4D};
inline constexpr QColor kKehribar500{0xF5, 0x9E, 0x0B};
inline constexpr QColor kKehribar900{0x4A, 0x3A, 0x0A};
inline constexpr QColor kKehribar950{0x4A, 0x2A, 0x0E};

inline constexpr QColor kTuruncu50{0xFF, 0xED, 0xD5};
inline constexpr QColor kTuruncu100{0xFD, 0xEB, 0xD8};
inline constexpr QColor kTuruncu200{0xFE, 0xD7, 0xAA};
inline constexpr QColor kTuruncu300{0xE9, 0xA3, 0x6F};
inline constexpr QColor kTuruncu700{0xC2, 0x41, 0x0C};
inline constexpr QColor kTuruncu800{0xA3, 0x2B, 0x06};
inline constexpr QColor kTuruncu900{0x7A, 0x2A, 0x07};

inline constexpr QColor kKirmizi200{0xFE, 0xCA, 0xCA};
inline constexpr QColor kKirmizi700{0xB4, 0x23, 0x18};
inline constexpr QColor kKirmizi900{0x5A, 0x1A, 0x1A};

inline constexpr QColor kMor600{0x7C, 0x3A, 0xED};
}  // namespace palet

inline constexpr QColor kAnaRenk = palet::kTurkuaz600;       // primary
inline constexpr QColor kSayfaArka = palet::kArduvaz25;      // page background
inline constexpr QColor kYuzeyMetni = palet::kArduvaz850;    // text on surfaces
inline constexpr QColor kKenarlik = palet::kArduvaz150;      // enabled text-field border
inline constexpr QColor kKabukArka = palet::kArduvaz900;     // shell background
inline constexpr QColor kCubukArka = palet::kArduvaz850;     // bars and headers
inline constexpr QColor kKoyuUstuMetin = palet::kArduvaz50;  // text on dark
inline constexpr QColor kIkincilMetin = palet::kArduvaz650;  // secondary text on light
inline constexpr QColor kLogo = palet::kCamgobegi400;
inline constexpr QColor kRozet = palet::kMor600;

// Filled button without an action.
inline constexpr QColor kPasifDolgu = palet::kArduvaz600;
inline constexpr QColor kPasifYazi = palet::kArduvaz200;

// Notice strips and the announcement box.
inline constexpr QColor kUyariZemin = palet::kTuruncu100;
inline constexpr QColor kUyariYazi = palet::kTuruncu900;

// Warning colours of a session close to its end.
inline constexpr QColor kIkazKenar = palet::kKehribar500;
inline constexpr QColor kIkazPanelSaati = palet::kTuruncu800;  // the panel's clock
inline constexpr QColor kIkazMiniSaat = palet::kKehribar300;

// Status badges of the lock screen (text on fill).
inline constexpr QColor kRozetNotrYazi = palet::kCamgobegi100;
inline constexpr QColor kRozetNotrZemin = palet::kCamgobegi900;
inline constexpr QColor kRozetAmberYazi = palet::kKehribar200;
inline constexpr QColor kRozetAmberZemin = palet::kKehribar900;
inline constexpr QColor kRozetKirmiziYazi = palet::kKirmizi200;
inline constexpr QColor kRozetKirmiziZemin = palet::kKirmizi900;

// Lock-type screens.
inline constexpr QColor kKoyuAciklama = palet::kArduvaz300;  // descriptions, dark promotion text
inline constexpr QColor kKoyuIpucu = palet::kArduvaz400;     // hints and labels ("light grey")
// Refusal and error lines ("light orange").
inline constexpr QColor kKoyuHata = palet::kTuruncu200;
// The card, slightly see-through.
inline constexpr QColor kKartZemin = palet::kArduvaz875Yarisaydam;
inline constexpr QColor kKartKenar = palet::kArduvaz775;
inline constexpr QColor kAyracKoyu = palet::kArduvaz800;       // thin separator lines on dark
inline constexpr QColor kGirdiZeminKoyu = palet::kArduvaz950;  // text fields on the dark card
inline constexpr QColor kGirdiIpucuKoyu = palet::kArduvaz500;  // placeholder text on dark
// Pending-request lines ("light cyan").
inline constexpr QColor kKoyuBilgi = palet::kCamgobegi100;

// Session panel, mini counter, maintenance bar.
inline constexpr QColor kPanelZemin = palet::kBeyaz;
// Second lines on bars (member, status).
inline constexpr QColor kCubukIkincil = palet::kArduvaz200;
inline constexpr QColor kMiniKenar = palet::kArduvaz750;    // mini counter border at rest
inline constexpr QColor kIlerlemeIz = palet::kArduvaz100;   // progress bar track
inline constexpr QColor kTutarZemin = palet::kArduvaz75;    // amount boxes
inline constexpr QColor kDuyuruKenar = palet::kTuruncu300;  // the panel's announcement box

// Promotion area.
inline constexpr QColor kReklamKenarKoyu = palet::kArduvaz600;
inline constexpr QColor kReklamKenarAcik = palet::kArduvaz450;
inline constexpr QColor kReklamYaziKoyu = palet::kArduvaz300;
inline constexpr QColor kReklamYaziAcik = palet::kArduvaz650;

// Order, messages and games screens (light, laid out in window pixels).
inline constexpr QColor kKartCizgisi = palet::kArduvaz150;  // card borders and separators on light
inline constexpr QColor kEksiSimgesi = palet::kArduvaz650;  // the basket's minus icon
inline constexpr QColor kAcikGirdiCizgisi = palet::kArduvaz250;  // text fields on light
inline constexpr QColor kAcikCizgi = palet::kArduvaz250;  // outlined buttons and chips on light

// Light surfaces: the staff dialog, the setup card, the ownership box.
inline constexpr QColor kKoyuZemin = kCubukArka;  // behind the setup and stolen-machine screens
inline constexpr QColor kAcikHata = palet::kKirmizi700;  // error line under a field on light
// Caption of a text button that ends something.
inline constexpr QColor kTehlikeYazi = palet::kTuruncu800;
// "Dark orange": warnings, a blocked machine.
inline constexpr QColor kTuruncuYazi = palet::kTuruncu700;
inline constexpr QColor kTuruncuZemin = palet::kTuruncu50;     // "light orange"
inline constexpr QColor kTurkuazYazi = kAnaRenk;               // "teal"
inline constexpr QColor kTurkuazZemin = palet::kTurkuaz50;     // "light teal"
inline constexpr QColor kGirdiIpucuAcik = palet::kArduvaz450;  // placeholder text on light
inline constexpr QColor kAcKapaKapali = palet::kArduvaz250;    // track of a switch that is off
inline constexpr QColor kQrKoyu = palet::kSiyah;
inline constexpr QColor kQrAcik = palet::kBeyaz;

// Looks of the text buttons; "none" is a transparent fill. A filled look shows the
// disabled colours without an action and has a narrower side space; every other look
// is outlined and dimmed without an action.
struct DugmeGorunumu {
  QColor yazi;
  QColor cizgi;
  QColor zemin;
  bool dolu = false;
};
// The filled button: primary colour with a white caption.
inline const DugmeGorunumu kDolu{Qt::white, Qt::transparent, kAnaRenk, true};
inline const DugmeGorunumu kDinlenmeKoyu{kKoyuUstuMetin, palet::kArduvaz700, Qt::transparent};
inline const DugmeGorunumu kTalepKoyu{kKoyuUstuMetin, palet::kKehribar500, palet::kKehribar950};
inline const DugmeGorunumu kSeciliKoyu{kKoyuUstuMetin, palet::kCamgobegi400, palet::kCamgobegi900};
inline const DugmeGorunumu kDinlenmeAcik{kYuzeyMetni, kAcikCizgi, Qt::white};
inline const DugmeGorunumu kTalepAcik{palet::kTuruncu900, palet::kTuruncu300, palet::kTuruncu100};
inline const DugmeGorunumu kVurguAcik{kYuzeyMetni, kAnaRenk, Qt::transparent};
// At-rest look on light without a fill (the panel's message button).
inline const DugmeGorunumu kDinlenmeAcikDolgusuz{kYuzeyMetni, kAcikCizgi, Qt::transparent};
// A text button on dark: caption only, in the logo colour.
inline const DugmeGorunumu kYaziDugmeKoyu{kLogo, Qt::transparent, Qt::transparent};
// A chosen tab on dark: filled in the primary colour.
inline const DugmeGorunumu kSekmeSecili{Qt::white, kAnaRenk, kAnaRenk};
// Outlined buttons of the messages screen: the at-rest look on light without fill.
inline const DugmeGorunumu kDinlenmeAcikBos = kDinlenmeAcikDolgusuz;
// Category chips: at rest, and the chosen one tinted in the primary colour.
inline const DugmeGorunumu kCipDinlenme = kDinlenmeAcik;
inline const DugmeGorunumu kCipSecili{palet::kTurkuaz800, kAnaRenk, palet::kTurkuaz75};
// A text button: caption only.
inline const DugmeGorunumu kMetinTehlike{kTehlikeYazi, Qt::transparent, Qt::transparent};
// A chosen chip on light.
inline const DugmeGorunumu kSeciliAcik{kYuzeyMetni, kAnaRenk, kTurkuazZemin};

// A text look: size and weight (canvas units on lock-type screens, pixels elsewhere),
// the colour it is drawn in and the letter spacing. No colour: the widget's state
// gives it (a badge, a chip, a strip that turns orange).
struct YaziGorunumu {
  qreal boyut;
  int kalinlik;
  QColor renk = {};
  qreal harfAraligi = 0;
};

// Caption sizes of the text buttons; the weight is the buttons' own, the colour
// comes with the button look.
namespace dugme_yazisi {
inline constexpr qreal kIri = 17;  // the one action of a screen
inline constexpr qreal kBuyuk = 16;
inline constexpr qreal kOrta = 15;
inline constexpr qreal kKucuk = 14;
}  // namespace dugme_yazisi

namespace yazilar {
// Shared by several screens.
inline constexpr YaziGorunumu kUyariSeridi{15, 700, kUyariYazi};  // notice strips
inline constexpr YaziGorunumu kDurumRozeti{14, 700};              // round status badges
inline constexpr YaziGorunumu kReklam{15, 600};  // promotion text (colour of the area)
inline constexpr YaziGorunumu kMarka{20, 800, kKoyuUstuMetin, -0.4};
inline constexpr YaziGorunumu kMarkaKucuk{18, 800, kKoyuUstuMetin, -0.4};
inline constexpr YaziGorunumu kKesuRozeti{11, 800, palet::kBeyaz, 0.5};
// The second line of the mini counter and the maintenance bar.
inline constexpr YaziGorunumu kCubukIkinciSatir{13, 400, kCubukIkincil};

// Lock-type screens: the seat header, the top bar, the card.
inline constexpr YaziGorunumu kMasaAdi{72, 800, kKoyuUstuMetin};
inline constexpr YaziGorunumu kMasaAciklamasi{19, 400, kKoyuAciklama};
inline constexpr YaziGorunumu kSalonAdi{16, 600, kKoyuAciklama};
inline constexpr YaziGorunumu kUstSaat{26, 700, kKoyuUstuMetin};
inline constexpr YaziGorunumu kKilitDuyurusu{16, 600, kUyariYazi};
inline constexpr YaziGorunumu kKartDurumu{18, 600, kKoyuUstuMetin};  // waiting, preparing, pay
inline constexpr YaziGorunumu kKartTalebi{20, 700, kKoyuUstuMetin};
inline constexpr YaziGorunumu kAlanBasligiKoyu{14, 600, kKoyuIpucu};  // labels of the card's fields
inline constexpr YaziGorunumu kKartBilgisi{14, 400, kKoyuIpucu};      // the line under a form
inline constexpr YaziGorunumu kKartHatasi{14, 700, kKoyuHata};        // the same line, refused
inline constexpr YaziGorunumu kSureSorusu{17, 600, kKoyuUstuMetin};
inline constexpr YaziGorunumu kGirdiKoyu{16, 400, kKoyuUstuMetin};  // text fields on the dark card

// Paused screen.
inline constexpr YaziGorunumu kKalanOnYazi{20, 400, kKoyuAciklama};
inline constexpr YaziGorunumu kKalanSure{20, 800, palet::kBeyaz};
inline constexpr YaziGorunumu kDevamTalebi{18, 600, kKoyuBilgi};
inline constexpr YaziGorunumu kDevamReddi{16, 700, kKoyuHata};

// Time-over screen: the bill.
inline constexpr YaziGorunumu kHesapBasligi{22, 700, kKoyuUstuMetin};
inline constexpr YaziGorunumu kHesapSatiri{16, 400, kKoyuAciklama};
inline constexpr YaziGorunumu kHesapDegeri{16, 700, kKoyuUstuMetin};
inline constexpr YaziGorunumu kHesapToplamBasligi{20, 800, kKoyuUstuMetin};
inline constexpr YaziGorunumu kHesapToplami{24, 800, kKoyuUstuMetin};
inline constexpr YaziGorunumu kEkSureReddi{15, 700, kKoyuHata};

// Stolen-machine screen.
inline constexpr YaziGorunumu kCalintiBasligi{34, 800, palet::kBeyaz};
inline constexpr YaziGorunumu kCalintiSahibi{17, 400, kKoyuUstuMetin};
inline constexpr YaziGorunumu kCalintiIletisimi{15, 400, kKoyuIpucu};

// Session panel.
inline constexpr YaziGorunumu kPanelMasaAdi{22, 800, palet::kBeyaz};
inline constexpr YaziGorunumu kPanelUye{14, 400, kCubukIkincil};
inline constexpr YaziGorunumu kPanelSureBasligi{14, 600, kIkincilMetin};
// The clock; in kIkazPanelSaati when the time is nearly over.
inline constexpr YaziGorunumu kPanelSaati{58, 800, kYuzeyMetni, -1.5};
inline constexpr YaziGorunumu kPanelTutarBasligi{13, 400, kIkincilMetin};
inline constexpr YaziGorunumu kPanelTutar{20, 800, kYuzeyMetni};
inline constexpr YaziGorunumu kPanelDuyurusu{14, 400, kUyariYazi};
inline constexpr YaziGorunumu kPanelUyarisi{13, 700, kUyariYazi};  // watched, break refused
inline constexpr YaziGorunumu kPanelCevrimdisi{15, 400, kIkincilMetin};
inline constexpr YaziGorunumu kPanelAltYazi{12, 400, kIkincilMetin};

// Mini counter and maintenance bar (text on the dark bar).
inline constexpr YaziGorunumu kMiniBaslik{14, 700, palet::kBeyaz};
inline constexpr YaziGorunumu kMiniSaat{24, 800, palet::kBeyaz};  // kIkazMiniSaat near the end
inline constexpr YaziGorunumu kBakimBasligi{15, 800, palet::kBeyaz};

// The list screens (order, games, messages).
inline constexpr YaziGorunumu kListeBasligi{20, 800, palet::kBeyaz};  // title bar
inline constexpr YaziGorunumu kMesajBasligi{18, 800, palet::kBeyaz};  // title bar of the messages
inline constexpr YaziGorunumu kListeBos{15, 400, kIkincilMetin};      // a list with nothing in it
inline constexpr YaziGorunumu kKartAdi{16, 700, kYuzeyMetni};
inline constexpr YaziGorunumu kUrunAltYazisi{15, 400, kIkincilMetin};  // a product's price
inline constexpr YaziGorunumu kOyunAltYazisi{13, 400, kIkincilMetin};
inline constexpr YaziGorunumu kCip{14, 600};  // category chips (colour of the chip look)
inline constexpr YaziGorunumu kCipSecili{14, 700};
inline constexpr YaziGorunumu kAramaGirdisi{14, 400, kYuzeyMetni};
inline constexpr YaziGorunumu kSepetBasligi{16, 800, kYuzeyMetni};
inline constexpr YaziGorunumu kSepetSatiri{15, 400, kYuzeyMetni};
inline constexpr YaziGorunumu kSepetTutari{15, 700, kYuzeyMetni};
inline constexpr YaziGorunumu kSepetToplami{18, 800, kYuzeyMetni};
inline constexpr YaziGorunumu kSiparisNotu{13, 400, kIkincilMetin};  // kUyariYazi when offline
inline constexpr YaziGorunumu kBaloncuk{15, 400};  // message bubbles (colour by sender)
inline constexpr YaziGorunumu kMesajGirdisi{15, 400, kYuzeyMetni};

// Light surfaces: the setup card, the staff dialog, the ownership box.
inline constexpr YaziGorunumu kAcikGirdi{15, 400, kYuzeyMetni};  // text fields on light
// Labels of fields on light.
inline constexpr YaziGorunumu kAlanBasligiAcik{13, 600, kIkincilMetin};
inline constexpr YaziGorunumu kAlanHatasiAcik{13, 600, kAcikHata};
inline constexpr YaziGorunumu kKurulumBasligi{26, 800, kYuzeyMetni};
inline constexpr YaziGorunumu kKurulumAciklamasi{15, 400, kIkincilMetin};
inline constexpr YaziGorunumu kKurulumBilgisi{14, 400, kIkincilMetin};  // searching the network
inline constexpr YaziGorunumu kKurulumNotu{13, 400, kIkincilMetin};     // small print under a step
inline constexpr YaziGorunumu kKurulumUyarisi{14, 700, kTuruncuYazi};
inline constexpr YaziGorunumu kAdimNumarasi{13, 800, palet::kBeyaz};
inline constexpr YaziGorunumu kAdimBasligi{17, 700, kYuzeyMetni};
inline constexpr YaziGorunumu kSecenekBasligi{15, 700, kYuzeyMetni};  // a switch's title
inline constexpr YaziGorunumu kKodGirdisi{26, 800, kYuzeyMetni, 10};
inline constexpr YaziGorunumu kKodSayaci{12, 400, kIkincilMetin};
inline constexpr YaziGorunumu kFirmaBasligi{16, 700};  // orange when blocked, teal otherwise
inline constexpr YaziGorunumu kFirmaMetni{14, 400, kYuzeyMetni};
inline constexpr YaziGorunumu kFirmaKodu{26, 800, kYuzeyMetni, 4};
inline constexpr YaziGorunumu kYetkiliBasligi{20, 700, kYuzeyMetni};
inline constexpr YaziGorunumu kYetkiliAciklamasi{14, 400, kIkincilMetin};
inline constexpr YaziGorunumu kYetkiliSurum{14, 700, kYuzeyMetni};
inline constexpr YaziGorunumu kPinGirdisi{17, 400, kYuzeyMetni, 2};
}  // namespace yazilar

using olculer::kBakimBoyut;  // the views' sizes are the controller's, which places the window
using olculer::kMiniBoyut;
using olculer::kPanelAltPay;
using olculer::kPanelEn;
inline constexpr int kSimgeDugmeKenari = 44;  // icon buttons of the bars

inline constexpr qreal kBaslikCubuguYuksekligi = 56;
inline constexpr qreal kCipYuksekligi = 36;
inline constexpr qreal kKurulmamisOpakligi = 0.45;  // cards of games not installed
inline constexpr qreal kKartKoseYaricapi = 10;

inline constexpr int kDialogGenisligi = 420;     // staff dialog
inline constexpr QSize kKurulumAlani{640, 780};  // setup screen, at most
inline constexpr int kKartYaricapi = 16;
inline constexpr int kFirmaKutusuYaricapi = 12;
inline constexpr int kQrBoyu = 104;  // the symbol, without its white border
inline constexpr int kQrKenar = 6;

inline constexpr QSize kTuval{1366, 768};  // design canvas of lock-type screens
inline constexpr int kKoseYaricapi = 10;
inline constexpr char kYaziTipi[] = "Segoe UI";

// The shell's layers (canvas units, seconds).
inline constexpr qreal kLogoKenari = 300;
inline constexpr qreal kLogoOpakligi = 0.22;
inline constexpr qreal kGezDongusu = 60;
inline constexpr qreal kDonDongusu = 18;
inline constexpr qreal kSalinimX = 4;
inline constexpr qreal kSalinimY = 3;
inline constexpr qreal kYetkiliKenari = 50;
inline constexpr qreal kYetkiliSagBosluk = 32;
inline constexpr qreal kYetkiliAltBosluk = 18;

}  // namespace vek::tema
