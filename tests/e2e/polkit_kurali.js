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
const durumlar = [
  ["masa kendi hizmetini başlatır", BIRIM, { unit: "tarvento-vek@masa.service", verb: "start" }, "masa", true, true, "yes"],
  ["masa durduramaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "stop" }, "masa", true, true, "no"],
  ["masa yeniden başlatamaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "restart" }, "masa", true, true, "no"],
  ["masa öldüremez", BIRIM, { unit: "tarvento-vek@masa.service", verb: "kill" }, "masa", true, true, "no"],
  ["masa özelliğini değiştiremez", BIRIM, { unit: "tarvento-vek@masa.service", verb: "set-property" }, "masa", true, true, "no"],
  ["masa zamanlayıcıyı durduramaz", BIRIM, { unit: "tarvento-vek@masa.timer", verb: "stop" }, "masa", true, true, "no"],
  ["masa zamanlayıcıyı başlatamaz", BIRIM, { unit: "tarvento-vek@masa.timer", verb: "start" }, "masa", true, true, "no"],
  ["masa başkasınınkini başlatamaz", BIRIM, { unit: "tarvento-vek@kasa.service", verb: "start" }, "masa", true, true, "no"],
  ["uzak oturumdan başlatılamaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "start" }, "masa", false, true, "no"],
  ["etkin olmayan oturumdan başlatılamaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "start" }, "masa", true, false, "no"],
  ["başka kullanıcı masanınkini başlatamaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "start" }, "kasa", true, true, "no"],
  ["başka kullanıcı masanınkini durduramaz", BIRIM, { unit: "tarvento-vek@masa.service", verb: "stop" }, "kasa", true, true, "no"],
  ["başka kullanıcı kendininkini başlatır", BIRIM, { unit: "tarvento-vek@kasa.service", verb: "start" }, "kasa", true, true, "yes"],
  ["kaçışlı ad", BIRIM, { unit: "tarvento-vek@masa\\x2d1.service", verb: "start" }, "masa-1", true, true, "yes"],
  ["kaçışsız ad kabul edilmez", BIRIM, { unit: "tarvento-vek@masa-1.service", verb: "start" }, "masa-1", true, true, "no"],
  ["ad öneki yetmez", BIRIM, { unit: "tarvento-vek@masa.service.d", verb: "start" }, "masa", true, true, "no"],
  // Masking, enabling, editing: unit files. The rule says nothing; the policy's default
  // asks for an administrator, which the seat user is not.
  ["masa maskeleyemez (kural yetki vermez)", DOSYA, {}, "masa", true, true, "yok"],
  ["başka birimler bu kuralın işi değil", BIRIM, { unit: "ssh.service", verb: "stop" }, "masa", true, true, "yok"],
  ["ayrıntısız istek", BIRIM, {}, "masa", true, true, "yok"],
];

let hata = 0;
for (const [ad, eylem, ayrintilar, kullanici, yerel, etkin, beklenen] of durumlar) {
  const sonuc = sor(eylem, ayrintilar, kullanici, yerel, etkin);
  const gorulen = sonuc === undefined ? "yok" : sonuc;
  if (gorulen !== beklenen) {
    console.log(`HATA: ${ad}: ${gorulen}, beklenen ${beklenen}`);
    hata = 1;
  }
}
if (!hata) console.log(`polkit kuralı: ${durumlar.length} durum tamam`);
process.exit(hata);
