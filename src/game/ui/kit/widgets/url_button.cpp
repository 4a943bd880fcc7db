#include "engine/base/fields/fields.h"
#include "engine/platform/services/device.h"
#include "engine/widgets/controls/button.h"

namespace ui {

/// Makes the button on its node open a web address.
class URLButton : public engine::Component {
 public:
  static void Describe(engine::Fields<URLButton>& fields) {
    fields.Required("url", &URLButton::url);
  }

 private:
  void OnCreate() override {
    GetComponent<engine::Button>()->onClick.Add(this,
                                                [this] { engine::GetDevice().OpenAddress(url); });
  }

  std::string url;
};

ENGINE_REGISTER(URLButton);

}  // namespace ui
