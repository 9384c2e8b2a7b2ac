// Windows that the career tools open and that other screens own. Each stays empty until the
// screen that owns it is built and installs it; until then the command says it is not available.
#pragma once

#include <functional>

namespace zentor {

struct CareerLinks {
  // The career tools' own draft screen, modal.
  std::function<void()> ShowCareerDraft;
};
CareerLinks& CareerWindows();

}  // namespace zentor
