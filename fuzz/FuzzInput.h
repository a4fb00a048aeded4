#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The fuzzer's input as the bytes of a file, without a copy.
inline QByteArray fuzzBytes(const uint8_t* data, size_t size) {
  return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                 static_cast<qsizetype>(size));
}

// A broken promise stops the fuzzer, which then keeps the input that broke it.
inline void require(bool kept, const char* promise) {
  if (!kept) {
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
  }
}
