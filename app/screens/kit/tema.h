#pragma once

#include <QColor>
#include <QSize>

// The look's values by role, in one place.
namespace vek::tema {

inline const QColor kAnaRenk{0x0E, 0x7C, 0x86};        // primary
inline const QColor kSayfaArka{0xF4, 0xF6, 0xFB};      // page background
inline const QColor kYuzeyMetni{0x1B, 0x23, 0x33};     // text on surfaces
inline const QColor kKenarlik{0xDD, 0xE2, 0xEC};       // enabled text-field border
inline const QColor kKabukArka{0x10, 0x18, 0x27};      // shell background
inline const QColor kCubukArka{0x1B, 0x23, 0x33};      // bars and headers
inline const QColor kKoyuUstuMetin{0xF1, 0xF5, 0xFB};  // text on dark
inline const QColor kIkincilMetin{0x4A, 0x53, 0x64};   // secondary text on light
inline const QColor kLogo{0x22, 0xD3, 0xEE};
inline const QColor kRozet{0x7C, 0x3A, 0xED};

// Filled button without an action.
inline const QColor kPasifDolgu{0x55, 0x64, 0x7F};
inline const QColor kPasifYazi{0xD5, 0xDB, 0xE8};

// Notice strips and the announcement box.
inline const QColor kUyariZemin{0xFD, 0xEB, 0xD8};
inline const QColor kUyariYazi{0x7A, 0x2A, 0x07};

// Warning colours of a session close to its end.
inline const QColor kIkazKenar{0xF5, 0x9E, 0x0B};
inline const QColor kIkazPanelSaati{0xA3, 0x2B, 0x06};
inline const QColor kIkazMiniSaat{0xFC, 0xD3, 0x4D};

// Looks of the text buttons; "none" is a transparent fill. A filled look shows the
// disabled colours without an action and has a narrower side space; every other look
// is outlined and dimmed without an action.
struct Gorunum {
  QColor yazi;
  QColor cizgi;
  QColor zemin;
  bool dolu = false;
};
// The filled button: primary colour with a white caption.
inline const Gorunum kDolu{Qt::white, Qt::transparent, kAnaRenk, true};
inline const Gorunum kDinlenmeKoyu{kKoyuUstuMetin, {0x3E, 0x4D, 0x6B}, Qt::transparent};
inline const Gorunum kTalepKoyu{kKoyuUstuMetin, {0xF5, 0x9E, 0x0B}, {0x4A, 0x2A, 0x0E}};
inline const Gorunum kSeciliKoyu{kKoyuUstuMetin, {0x22, 0xD3, 0xEE}, {0x17, 0x34, 0x4A}};
inline const Gorunum kDinlenmeAcik{kYuzeyMetni, {0xC9, 0xD0, 0xDE}, Qt::white};
inline const Gorunum kTalepAcik{{0x7A, 0x2A, 0x07}, {0xE9, 0xA3, 0x6F}, {0xFD, 0xEB, 0xD8}};
inline const Gorunum kVurguAcik{kYuzeyMetni, kAnaRenk, Qt::transparent};
// At-rest look on light without a fill (the panel's message button).
inline const Gorunum kDinlenmeAcikDolgusuz{kYuzeyMetni, {0xC9, 0xD0, 0xDE}, Qt::transparent};
// A text button on dark: caption only, in the logo colour.
inline const Gorunum kYaziDugmeKoyu{kLogo, Qt::transparent, Qt::transparent};
// A chosen tab on dark: filled in the primary colour.
inline const Gorunum kSekmeSecili{Qt::white, kAnaRenk, kAnaRenk};

// Status badges of the lock screen (text on fill).
inline const QColor kRozetNotrYazi{0xA5, 0xF3, 0xFC};
inline const QColor kRozetNotrZemin{0x17, 0x34, 0x4A};
inline const QColor kRozetAmberYazi{0xFD, 0xE6, 0x8A};
inline const QColor kRozetAmberZemin{0x4A, 0x3A, 0x0A};
inline const QColor kRozetKirmiziYazi{0xFE, 0xCA, 0xCA};
inline const QColor kRozetKirmiziZemin{0x5A, 0x1A, 0x1A};

// Lock-type screens.
inline const QColor kKoyuAciklama{0xC5, 0xCE, 0xDD};    // descriptions, dark promotion text
inline const QColor kKoyuIpucu{0xA3, 0xAE, 0xC2};       // hints and labels ("light grey")
inline const QColor kKoyuHata{0xFE, 0xD7, 0xAA};        // refusal and error lines ("light orange")
inline const QColor kKartZemin{0x17, 0x20, 0x32, 235};  // the card, slightly see-through
inline const QColor kKartKenar{0x2A, 0x36, 0x50};
inline const QColor kAyracKoyu{0x26, 0x32, 0x4A};       // thin separator lines on dark
inline const QColor kGirdiZeminKoyu{0x0E, 0x15, 0x23};  // text fields on the dark card
inline const QColor kGirdiIpucuKoyu{0x7D, 0x8A, 0xA3};  // placeholder text on dark
inline const QColor kKoyuBilgi{0xA5, 0xF3, 0xFC};       // pending-request lines ("light cyan")

// Session panel, mini counter, maintenance bar.
inline const QColor kPanelZemin{Qt::white};
inline const QColor kCubukIkincil{0xD5, 0xDB, 0xE8};  // second lines on bars (member, status)
inline const QColor kMiniKenar{0x2E, 0x3B, 0x55};     // mini counter border at rest
inline const QColor kIlerlemeIz{0xE6, 0xEA, 0xF1};    // progress bar track
inline const QColor kTutarZemin{0xF1, 0xF4, 0xF9};    // amount boxes
inline const QColor kDuyuruKenar{0xE9, 0xA3, 0x6F};   // the panel's announcement box
inline constexpr int kPanelEn = 348;
inline constexpr int kPanelAltPay = 32;  // the panel is the display height minus this
inline constexpr QSize kMiniBoyut{320, 92};
inline constexpr QSize kBakimBoyut{320, 80};
inline constexpr int kSimgeDugmeKenari = 44;  // icon buttons of the bars

// Promotion area.
inline const QColor kReklamKenarKoyu{0x55, 0x64, 0x7F};
inline const QColor kReklamKenarAcik{0x8B, 0x96, 0xA8};
inline const QColor kReklamYaziKoyu{0xC5, 0xCE, 0xDD};
inline const QColor kReklamYaziAcik{0x4A, 0x53, 0x64};

// Order, messages and games screens (light, laid out in window pixels).
inline const QColor kKartCizgisi{0xDD, 0xE2, 0xEC};       // card borders and separators on light
inline const QColor kEksiSimgesi{0x4A, 0x53, 0x64};       // the basket's minus icon
inline const QColor kAcikGirdiCizgisi{0xC9, 0xD0, 0xDE};  // text fields on light
// Outlined buttons of the messages screen: the at-rest look on light without fill.
inline const Gorunum kDinlenmeAcikBos{kYuzeyMetni, {0xC9, 0xD0, 0xDE}, Qt::transparent};
// Category chips: at rest, and the chosen one tinted in the primary colour.
inline const Gorunum kCipDinlenme{kYuzeyMetni, {0xC9, 0xD0, 0xDE}, Qt::white};
inline const Gorunum kCipSecili{{0x0A, 0x5C, 0x63}, kAnaRenk, {0xE1, 0xF2, 0xF3}};
inline constexpr qreal kBaslikCubuguYuksekligi = 56;
inline constexpr qreal kCipYuksekligi = 36;
inline constexpr qreal kKurulmamisOpakligi = 0.45;  // cards of games not installed
inline constexpr qreal kKartKoseYaricapi = 10;
// Light surfaces: the staff dialog, the setup card, the ownership box.
inline const QColor kKoyuZemin = kCubukArka;         // behind the setup and stolen-machine screens
inline const QColor kAcikHata{0xB4, 0x23, 0x18};     // error line under a field on light
inline const QColor kTehlikeYazi{0xA3, 0x2B, 0x06};  // caption of a text button that ends something
inline const QColor kTuruncuYazi{0xC2, 0x41, 0x0C};  // "dark orange": warnings, a blocked machine
inline const QColor kTuruncuZemin{0xFF, 0xED, 0xD5};    // "light orange"
inline const QColor kTurkuazYazi = kAnaRenk;            // "teal"
inline const QColor kTurkuazZemin{0xE3, 0xF4, 0xF4};    // "light teal"
inline const QColor kGirdiIpucuAcik{0x8B, 0x96, 0xA8};  // placeholder text on light
inline const QColor kAcKapaKapali{0xC9, 0xD0, 0xDE};    // track of a switch that is off
inline const QColor kQrKoyu = Qt::black;
inline const QColor kQrAcik = Qt::white;
// A text button: caption only.
inline const Gorunum kMetinTehlike{kTehlikeYazi, Qt::transparent, Qt::transparent};
// A chosen chip on light.
inline const Gorunum kSeciliAcik{kYuzeyMetni, kAnaRenk, kTurkuazZemin};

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

// Font sizes used in more than one place.
inline constexpr qreal kUyariYaziBoyu = 15;
inline constexpr qreal kReklamYaziBoyu = 15;
inline constexpr qreal kGirdiYaziBoyu = 16;

}  // namespace vek::tema
