#include "platform/Program.h"

#include "core/TextFiles.h"
#include "platform/Forms.h"

namespace platform {

Program::Program(std::unique_ptr<TextFiles> files, Sound& sound, Links& links, Clock& clock)
    : m_files(std::move(files)),
      m_sound(sound),
      m_links(links),
      m_clock(clock),
      m_forms(std::make_unique<Forms>(*this)) {
  // A save that a crash cut short left its temporary file; the program starts by tidying up.
  m_files->removeLeftovers();
}

Program::~Program() = default;

const QString& Program::folder() const { return m_files->folder(); }

}  // namespace platform
