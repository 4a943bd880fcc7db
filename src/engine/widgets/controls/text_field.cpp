/*
 * Feeds the frame's input events into the text while the field is being edited. Typing and
 * Backspace go through SetText, which filters, stores and signals. Keys, presses elsewhere and
 * disabling all end in EndEditing, and UpdateView brings the label, placeholder and caret into
 * line with the state.
 */
#include "engine/widgets/controls/text_field.h"

#include <utility>

#include "engine/base/fields/fields.h"
#include "engine/base/values/utf8.h"
#include "engine/scene/time.h"
#include "engine/widgets/pointer/pointer_router.h"
#include "engine/widgets/text/label.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

std::string_view WithoutLastCharacter(std::string_view text) {
  std::size_t lastStart = 0;
  // Walks from the front because characters differ in bytes: "aé" has three bytes with starts at 0
  // and 1, so "a" is left. An empty text stays empty.
  for (std::string_view rest = text; !rest.empty(); TakeCharacter(rest)) {
    lastStart = text.size() - rest.size();
  }
  return text.substr(0, lastStart);
}

}  // namespace

ENGINE_REGISTER(TextField);

void TextField::Describe(Fields<TextField>& fields) {
  fields.Base<Control>();
  fields.Optional("text", &TextField::text);
  fields.Optional("maxLength", &TextField::maxLength);
  fields.Required("label", &TextField::label);
  fields.Optional("placeholder", &TextField::placeholder);
  fields.Optional("caret", &TextField::caret);
}

void TextField::SetText(std::string_view value) {
  constexpr char32_t kDelete = 0x7F;
  std::string kept;
  for (int length = 0; length < maxLength && !value.empty();) {
    const char32_t character = TakeCharacter(value);
    // Skipped before the count, so dropped characters use up none of the limit.
    if (character < ' ' || character == kDelete) continue;
    AppendCharacter(kept, character);
    ++length;
  }
  if (kept == text) return;
  text = kept;
  UpdateView();
  // Passes the local copy, which stays unchanged if a listener sets the text again.
  onValueChanged(kept);
}

void TextField::OnCreate() {
  label->SetMarkup(false);
  UpdateView();
  GetSystem<PointerRouter>().onPress.Add(this, [this](Ref<Node> hit, Vector2 /*position*/) {
    // A press on a child of the field, such as its label, leaves the editing on; one that hits
    // nothing ends it.
    if (!hit || !hit->IsWithin(GetNode())) EndEditing();
  });
}

void TextField::Update() {
  if (!isEditing) return;
  for (const InputEvent& event : GetInput().Events()) {
    if (const auto* typed = std::get_if<TextInput>(&event)) SetText(text + typed->text);
    const auto* key = std::get_if<KeyInput>(&event);
    if (!key || !key->isDown) continue;
    if (key->key == Key::Backspace) SetText(WithoutLastCharacter(text));
    if (key->key == Key::Enter || key->key == Key::Escape) {
      // Set before EndEditing, so that onEndEdit listeners already see HasKeys hold. Later events
      // of this frame are dropped.
      endedByKeyOn = FrameCount();
      return EndEditing();
    }
  }
  // Runs without any input too, as the caret blinks with time.
  UpdateView();
}

bool TextField::HasKeys() const { return isEditing || endedByKeyOn == FrameCount(); }

// Only ever adds: a press that is not accepted does not end the editing.
void TextField::OnPointerDown(const PointerEvent& event) { isEditing |= Accepts(event); }

void TextField::EndEditing() {
  // Clears the flag before signalling, so a listener that disables the field does not set off a
  // second onEndEdit.
  if (!std::exchange(isEditing, false)) return;
  if (label) UpdateView();  // It may be gone when the screen is being destroyed.
  onEndEdit(std::string(text));
}

void TextField::UpdateView() {
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty() && !isEditing);
  if (!caret) return;
  caret->GetNode().SetActive(isEditing && std::fmod(RealTime(), kBlinkSeconds) < kBlinkSeconds / 2);
  if (isEditing) caret->SetAnchoredPosition({label->Layout().size.x, 0});
}

}  // namespace engine
