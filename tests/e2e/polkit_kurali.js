// The package's polkit rule, evaluated the way polkitd does: the rules file adds a
// function with polkit.addRule, which is asked with an action and a subject and answers
// a result or nothing (the next rule and the policy's default decide then).
// node polkit_kurali.js RULES_FILE
"use strict";
const fs = require("fs");
const vm = require("vm");

const kurallar = [];
const polkit = {
  Result: { YES: "yes", NO: "no", AUTH_ADMIN: "auth_admin", NOT_HANDLED: "not_handled" },
  addRule: (f) => kurallar.push(f),
  addAdminRule: () => {},
  log: () => {},
};
// polkitd runs rules in a bare ES5 engine: no require, no process, no console.
vm.runInNewContext(fs.readFileSync(process.argv[2], "utf8"), { polkit });
if (kurallar.length !== 1) {
  console.log("HATA: " + kurallar.length + " kural eklendi, 1 bekleniyordu");
  process.exit(1);
}

function sor(eylem, ayrintilar, kullanici, yerel = true, etkin = true) {
  const action = { id: eylem, lookup: (k) => ayrintilar[k] };
  const subject = { user: kullanici, local: yerel, active: etkin, isInGroup: () => false };
  return kurallar[0](action, subject);
}
const BIRIM = "org.freedesktop.systemd1.manage-units";
const DOSYA = "org.freedesktop.systemd1.manage-unit-files";

// [what, action, details, user, local, active, expected]; "yok" = the rule says nothing.
const GUC = "org.freedesktop.login1.power-off";
const YENIDEN = "org.freedesktop.login1.reboot";
const H = "tarvento-vek";

// [what, action, details, user, expected]; "yok" = the rule says nothing.
const durumlar = [
  // The seat's own service: no account starts, stops or changes it through polkit, its
  // own account and the seat user least of all.
  ["masa kendi hizmetini başlatamaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "start" }, "masa", "no"],
  ["masa durduramaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "stop" }, "masa", "no"],
  ["masa öldüremez", BIRIM, { unit: "tarvento-vek@masa.service", verb: "kill" }, "masa", "no"],
  ["masa zamanlayıcıyı durduramaz", BIRIM, { unit: "tarvento-vek@masa.timer", verb: "stop" }, "masa", "no"],
  ["istemci kendini durduramaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "stop" }, H, "no"],
  ["istemci özelliğini değiştiremez", BIRIM, { unit: "tarvento-vek@masa.service", verb: "set-property" }, H, "no"],
  // Games: only the client's account, only start and stop, only numbered instances.
  ["istemci oyun başlatır", BIRIM, { unit: "tarvento-vek-oyun@7.service", verb: "start" }, H, "yes"],
  ["istemci oyunu durdurur", BIRIM, { unit: "tarvento-vek-oyun@999.service", verb: "stop" }, H, "yes"],
  ["oyun birimi öldürülmez", BIRIM, { unit: "tarvento-vek-oyun@7.service", verb: "kill" }, H, "no"],
  ["oyun birimine özellik verilmez", BIRIM, { unit: "tarvento-vek-oyun@7.service", verb: "set-property" }, H, "no"],
  ["numarasız oyun birimi", BIRIM, { unit: "tarvento-vek-oyun@root.service", verb: "start" }, H, "no"],
  ["dört haneli numara", BIRIM, { unit: "tarvento-vek-oyun@1000.service", verb: "start" }, H, "no"],
  ["ad öneki yetmez", BIRIM, { unit: "tarvento-vek-oyun@7.service.d", verb: "start" }, H, "no"],
  ["masa oyun birimi başlatamaz", BIRIM, { unit: "tarvento-vek-oyun@7.service", verb: "start" }, "masa", "no"],
  ["masa oyunu durduramaz", BIRIM, { unit: "tarvento-vek-oyun@7.service", verb: "stop" }, "masa", "no"],
  // The clean-up after a session: only the client's account, only start, only a seat
  // user's name as systemd-escape writes it.
  ["istemci temizliği başlatır", BIRIM, { unit: "tarvento-vek-temizlik@masa1.service", verb: "start" }, H, "yes"],
  ["kaçışlı ad", BIRIM, { unit: "tarvento-vek-temizlik@masa\\x2d2.service", verb: "start" }, H, "yes"],
  ["noktalı ad", BIRIM, { unit: "tarvento-vek-temizlik@ali.veli.service", verb: "start" }, H, "yes"],
  ["temizlik durdurulmaz", BIRIM, { unit: "tarvento-vek-temizlik@masa1.service", verb: "stop" }, H, "no"],
  ["temizlik yeniden başlatılmaz", BIRIM, { unit: "tarvento-vek-temizlik@masa1.service", verb: "restart" }, H, "no"],
  ["temizlik öldürülmez", BIRIM, { unit: "tarvento-vek-temizlik@masa1.service", verb: "kill" }, H, "no"],
  ["temizliğe özellik verilmez", BIRIM, { unit: "tarvento-vek-temizlik@masa1.service", verb: "set-property" }, H, "no"],
  ["adsız temizlik", BIRIM, { unit: "tarvento-vek-temizlik@.service", verb: "start" }, H, "no"],
  ["kaçışsız tire", BIRIM, { unit: "tarvento-vek-temizlik@masa-2.service", verb: "start" }, H, "no"],
  ["yarım kaçış", BIRIM, { unit: "tarvento-vek-temizlik@masa\\x2.service", verb: "start" }, H, "no"],
  ["temizlik zamanlayıcısı yok", BIRIM, { unit: "tarvento-vek-temizlik@masa1.timer", verb: "start" }, H, "no"],
  ["temizlik adı öneki yetmez", BIRIM, { unit: "tarvento-vek-temizlik@masa1.service.d", verb: "start" }, H, "no"],
  ["masa temizliği başlatamaz", BIRIM, { unit: "tarvento-vek-temizlik@masa1.service", verb: "start" }, "masa", "no"],
  ["masa başkasınınkini de başlatamaz", BIRIM, { unit: "tarvento-vek-temizlik@diger.service", verb: "start" }, "masa", "no"],
  ["istemci başka birimlere dokunamaz", BIRIM, { unit: "ssh.service", verb: "start" }, H, "yok"],
  // Power: the client's account, which has no session for logind to ask about.
  ["istemci kapatır", GUC, {}, H, "yes"],
  ["istemci yeniden başlatır", YENIDEN, {}, H, "yes"],
  ["başka oturumlar varken de", "org.freedesktop.login1.power-off-multiple-sessions", {}, H, "yes"],
  ["bir program engellese de", "org.freedesktop.login1.reboot-ignore-inhibit", {}, H, "yes"],
  ["masa için kural bir şey demez", GUC, {}, "masa", "yok"],
  ["istemci uyku kipine geçiremez", "org.freedesktop.login1.suspend", {}, H, "yok"],
  // Masking, enabling, editing: unit files. The rule says nothing; the policy's default
  // asks for an administrator, which neither account is.
  ["istemci maskeleyemez (kural yetki vermez)", DOSYA, {}, H, "yok"],
  ["masa maskeleyemez (kural yetki vermez)", DOSYA, {}, "masa", "yok"],
  ["başka birimler bu kuralın işi değil", BIRIM, { unit: "ssh.service", verb: "stop" }, "masa", "yok"],
  ["ayrıntısız istek", BIRIM, {}, "masa", "yok"],
];

let hata = 0;
for (const [ad, eylem, ayrintilar, kullanici, beklenen] of durumlar) {
  const sonuc = sor(eylem, ayrintilar, kullanici);
  const gorulen = sonuc === undefined ? "yok" : sonuc;
  if (gorulen !== beklenen) {
    console.log(`HATA: ${ad}: ${gorulen}, beklenen ${beklenen}`);
    hata = 1;
  }
}
if (!hata) console.log(`polkit kuralı: ${durumlar.length} durum tamam`);
process.exit(hata);
