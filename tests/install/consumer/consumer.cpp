// Calls one function of each installed library and prints the results.
#include <lintora/lintora.h>
#include <numerva/numerva.h>

#include <array>
#include <cstdio>

int main() {
  const std::array<double, 4> x{1, 2, 3, 4}, y{2, 4, 6, 8};
  const double r = lintora::Pearson2(4, x, y);
  const QString text = numerva::StrNaCarku1(r);
  std::printf("pearson %s\n", text.toUtf8().constData());
  return r > 0.999 ? 0 : 1;
}
