// Who makes Varnix, as the splash and about windows show it. A distributor
// changes these lines, and nothing else, to put in their own identity.
#pragma once

#include <QtCore/QString>

namespace varnix::identity {

struct Bilingual {
  const char16_t* czech;
  const char16_t* english;
  QString text(bool czechLanguage) const {
    return QString::fromUtf16(czechLanguage ? czech : english);
  }
};

inline constexpr Bilingual kInstitution{u"PROJEKT VARNIX", u"Varnix project"};
inline constexpr Bilingual kFaculty{u"NÁSTROJE PRO PRAVDĚPODOBNOSTNÍ ANALÝZU",
                                    u"Tools for probabilistic analysis"};
inline constexpr char16_t kCity[] = u"";
inline constexpr char16_t kAuthors[] = u"2026  The Varnix developers";
inline constexpr Bilingual kTools{u"Vytvořeno v C++ s Qt 6 a CMake",
                                  u"Made with C++, Qt 6 and CMake"};
// Contact addresses of the three mail buttons (reserved example domain).
inline constexpr const char* kMail[3] = {"info@varnix.example", "support@varnix.example",
                                         "developers@varnix.example"};

}  // namespace varnix::identity
