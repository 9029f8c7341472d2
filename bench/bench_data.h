// The raw data file the benchmarks share: 10000 dependent pairs.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <random>

namespace varnixbench {

inline void writeRawFile(const QString& path, int pairs = 10000) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  // Seed 1 makes the file identical on each run, so timings compare the same data.
  std::mt19937 rng(1);
  std::normal_distribution<double> normal;
  QByteArray text = "Load Deflection\r\n";
  for (int k = 0; k < pairs; ++k) {
    // Load has mean 50 and spread 12; deflection is 0.08 times load plus noise of spread 0.35.
    const double x = 50 + 12 * normal(rng);
    text += QByteArray::number(x, 'f', 4) + '\t' +
            QByteArray::number(0.08 * x + 0.35 * normal(rng), 'f', 4) + "\r\n";
  }
  file.write(text);
}

}  // namespace varnixbench
