# Values fixed when the client is built. Override with -D<NAME>=... at configure time.
# They end up in one generated header (vek_config.h); no source file carries them.

set(VEK_BUNDLE_ID "com.tarvento.tarventoVek" CACHE STRING "Bundle identifier; names the support folder")
set(VEK_IMZA_ONEK "tarventoVEK1|" CACHE STRING "Settings signature key prefix: 13 ASCII characters ending in '|'")
set(VEK_IMZA_SONEK "|5c0e9a71d3" CACHE STRING "Settings signature key suffix: '|' and 10 lower-case hex digits")
set(VEK_BULUT_PROJE "tarvento-vek" CACHE STRING "Cloud document store project id")
set(VEK_BULUT_HOST "firestore.googleapis.com" CACHE STRING "Cloud document store host")
set(VEK_KESU_HOST "kesu.tarvento.com" CACHE STRING "Ownership service host")
set(VEK_ESLESTIRME_ADRESI "https://tarvento.com/kesu-eslestir" CACHE STRING "Pairing web address shown as a QR code")
set(VEK_DESTEK_EPOSTA "destek@tarvento.com" CACHE STRING "Support e-mail address")
set(VEK_URETICI_ADRESI "https://tarvento.com" CACHE STRING "Maker's web address")
set(VEK_EK_CA "" CACHE FILEPATH "PEM file of a CA trusted on top of the system's for the ownership service and the cloud store (empty: none)")

# The extra CA is built into the program, so a seat never reads trust from a file.
set(VEK_EK_CA_PEM "")
if(VEK_EK_CA)
  if(NOT EXISTS "${VEK_EK_CA}")
    message(FATAL_ERROR "VEK_EK_CA: no such file: ${VEK_EK_CA}")
  endif()
  file(READ "${VEK_EK_CA}" VEK_EK_CA_PEM)
  if(NOT VEK_EK_CA_PEM MATCHES "-----BEGIN CERTIFICATE-----" OR VEK_EK_CA_PEM MATCHES "PRIVATE KEY|\\)vekpem\"")
    message(FATAL_ERROR "VEK_EK_CA must hold PEM certificates only")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${VEK_EK_CA}")
endif()

string(LENGTH "${VEK_IMZA_ONEK}" _onek_len)
if(NOT _onek_len EQUAL 13 OR NOT VEK_IMZA_ONEK MATCHES "^[!-~]*\\|$")
  message(FATAL_ERROR "VEK_IMZA_ONEK must be 13 printable ASCII characters ending in '|'")
endif()
if(NOT VEK_IMZA_SONEK MATCHES "^\\|[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$")
  message(FATAL_ERROR "VEK_IMZA_SONEK must be '|' followed by 10 lower-case hex digits")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/vek_config.h.in ${CMAKE_BINARY_DIR}/generated/vek_config.h @ONLY)
