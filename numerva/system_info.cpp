// Version of a program or library file, the operating-system name and the
// text of a duration.
#include <QtCore/QFile>
#include <QtCore/QTime>

#include <cstring>
#include <limits>

#include "numerva.h"
#include "regional.h"

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <elf.h>
#endif

namespace numerva {
namespace {

// Joins four parts with points and pads the last three to two digits: 1, 2, 3, 4 gives 1.02.03.04.
// A part of 100 or more keeps all its digits.
QString versionText(unsigned a, unsigned b, unsigned c, unsigned d) {
  return QString::asprintf("%d.%02d.%02d.%02d", a, b, c, d);
}

#if !defined(Q_OS_WIN)

// The build writes the product version into the section ".varnix.version":
// eight bytes "VARNIXV1" followed by four 16-bit parts.
constexpr char kSectionName[] = ".varnix.version";
constexpr char kMagic[8] = {'V', 'A', 'R', 'N', 'I', 'X', 'V', '1'};

// Reads the section-header table from the bytes of a whole ELF file, with one instantiation per
// ELF class. Offsets and sizes from the header are compared with the file size before the table, a
// name or the section data is copied; any check that fails gives an empty text.
template <typename Ehdr, typename Shdr>
QString versionFromElf(const QByteArray& file) {
  if (static_cast<size_t>(file.size()) < sizeof(Ehdr)) return {};
  Ehdr header;
  std::memcpy(&header, file.constData(), sizeof header);
  const quint64 count = header.e_shnum;
  // The entry size must match this class's Shdr, and the index of the name table must be one of
  // the sections.
  if (header.e_shentsize != sizeof(Shdr) || header.e_shstrndx >= count) return {};
  if (header.e_shoff + count * sizeof(Shdr) > static_cast<quint64>(file.size())) return {};
  auto section = [&](quint64 index) {
    Shdr s;
    std::memcpy(&s, file.constData() + header.e_shoff + index * sizeof(Shdr), sizeof s);
    return s;
  };
  // A section's name is an offset into the string section at e_shstrndx.
  const Shdr names = section(header.e_shstrndx);
  for (quint64 i = 0; i < count; ++i) {
    const Shdr s = section(i);
    const quint64 nameAt = quint64(names.sh_offset) + s.sh_name;
    // The compare includes the terminating zero, so it matches the exact name, not a longer one
    // that begins with it.
    if (nameAt + sizeof kSectionName > static_cast<quint64>(file.size())) continue;
    if (std::memcmp(file.constData() + nameAt, kSectionName, sizeof kSectionName) != 0) continue;
    // The first section with that name decides. No stored bytes, fewer than 16 bytes or a wrong
    // prefix gives an empty text, with no search for another section.
    if (s.sh_type == SHT_NOBITS || s.sh_size < 16 ||
        quint64(s.sh_offset) + 16 > static_cast<quint64>(file.size()))
      return {};
    const char* data = file.constData() + s.sh_offset;
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0) return {};
    quint16 part[4];
    // The parts are read in the byte order of the machine running the code.
    std::memcpy(part, data + 8, sizeof part);
    return versionText(part[0], part[1], part[2], part[3]);
  }
  return {};
}

#endif

}  // namespace

// On Windows the product version comes from the file's version resource, as the high and low words
// of its two product fields. Elsewhere the file must start with the ELF signature, and its class
// byte selects the 32-bit or 64-bit headers. The whole file is read into memory.
QString Verze(const QString& Filename) {
#if defined(Q_OS_WIN)
  const std::wstring name = Filename.toStdWString();
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(name.c_str(), &handle);
  if (size == 0) return {};
  QByteArray buffer(static_cast<qsizetype>(size), '\0');
  if (!GetFileVersionInfoW(name.c_str(), 0, size, buffer.data())) return {};
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(buffer.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info)
    return {};
  return versionText(HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                     HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS));
#else
  QFile file(Filename);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray content = file.readAll();
  if (content.size() < EI_NIDENT || std::memcmp(content.constData(), ELFMAG, SELFMAG) != 0)
    return {};
  if (content[EI_CLASS] == ELFCLASS64) return versionFromElf<Elf64_Ehdr, Elf64_Shdr>(content);
  if (content[EI_CLASS] == ELFCLASS32) return versionFromElf<Elf32_Ehdr, Elf32_Shdr>(content);
  return {};
#endif
}

QString OperSystem() {
#if defined(Q_OS_WIN)
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  auto rtlGetVersion = reinterpret_cast<RtlGetVersionFn>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion"));
  if (!rtlGetVersion || rtlGetVersion(&info) != 0) return QStringLiteral("????");
  const DWORD major = info.dwMajorVersion, minor = info.dwMinorVersion;
  if (major == 5 && minor == 0) return QStringLiteral("Windows 2000");
  if (major == 5 && (minor == 1 || minor == 2)) return QStringLiteral("Windows XP");
  if (major == 6 && minor == 0) return QStringLiteral("WindowsVista");
  if (major == 6 && minor == 1) return QStringLiteral("Windows 7");
  if (major == 6 && minor == 2) return QStringLiteral("Windows 8");
#endif
  return QStringLiteral("????");
}

// Up to 23 hours: the time of day in the long time format of the regional
// settings. From 24 hours: hours, separator, two-digit minutes and seconds.
// A negative duration is the text of its magnitude behind a minus sign; hours
// are never cut to 16 bits.
QString DobaTime(qint64 i) {
  if (i < 0) {
    // The magnitude is taken in unsigned arithmetic, because negating the smallest qint64 would
    // overflow. That one value is shown as the largest qint64 behind the minus sign.
    const quint64 magnitude = 0 - static_cast<quint64>(i);
    if (magnitude > static_cast<quint64>(std::numeric_limits<qint64>::max()))
      return u'-' + DobaTime(std::numeric_limits<qint64>::max());
    return u'-' + DobaTime(static_cast<qint64>(magnitude));
  }
  // Splits the duration into whole hours, minutes and seconds and drops the milliseconds: 90061500
  // gives 25 h, 1 min and 1 s, which with a ':' separator is shown as 25:01:01.
  const qint64 hours = i / 3600000;
  const qint64 minutes = (i - hours * 3600000) / 60000;
  const qint64 seconds = (i - hours * 3600000 - minutes * 60000) / 1000;
  const auto& settings = detail::regional();
  if (hours <= 23) {
    return QTime(static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds))
        .toString(settings.longTimeFormat);
  }
  // Hours are not padded; minutes and seconds are padded to two digits.
  auto twoDigits = [](qint64 v) { return QString::number(v).rightJustified(2, u'0'); };
  return QString::number(hours) + settings.timeSeparator + twoDigits(minutes) +
         settings.timeSeparator + twoDigits(seconds);
}

}  // namespace numerva
