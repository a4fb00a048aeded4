// Reads any bytes the way a value file is read: decoded by the code-page rule, then split into
// fields. The reader must come back on every input, and what it gives must survive being written
// out again: the decoded text encodes and decodes to itself, and the fields, quoted the way the
// writer quotes them, read back as the same fields.
#include "FuzzInput.h"
#include "core/CodePage.h"
#include "core/FieldReader.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = platform::decodeText(fuzzBytes(data, size));
  require(platform::decodeText(platform::encodeText(text)) == text,
          "decoded text reads back as itself once written");

  const QStringList fields = platform::readFields(text);
  QString written;
  for (const QString& field : fields) {
    written += platform::quoteValue(field) + QStringLiteral("\r\n");
  }
  require(platform::readFields(written) == fields, "quoted fields read back as themselves");
  return 0;
}
