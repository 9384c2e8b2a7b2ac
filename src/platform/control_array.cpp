/*
 * Keeps controls under one name in index order, with a single handler set that each element joins
 * in Add. Because the set is shared by pointer, On stores a handler once and elements loaded later
 * answer it too. LoadElement has the form build a control from the lowest element's row, adds it
 * and then copies the run-time state. The array holds plain pointers and never deletes them;
 * UnloadElement hands the element to the form's Forget.
 */
#include "platform/control_array.h"

#include <stdexcept>

#include "platform/form.h"

namespace zentor::platform {

ControlArrayBase::ControlArrayBase(Form& form, std::string name)
    : form_(form), name_(std::move(name)), handlers_(std::make_shared<detail::HandlerSet>()) {}

ControlArrayBase::~ControlArrayBase() = default;

int ControlArrayBase::LBound() const {
  return elements_.empty() ? -1 : elements_.begin()->first;
}
int ControlArrayBase::UBound() const {
  return elements_.empty() ? -1 : elements_.rbegin()->first;
}

std::vector<int> ControlArrayBase::Indexes() const {
  std::vector<int> out;
  out.reserve(elements_.size());
  for (const auto& [index, control] : elements_) {
    (void)control;
    out.push_back(index);
  }
  return out;
}

Control* ControlArrayBase::Element(int index) const {
  auto it = elements_.find(index);
  return it == elements_.end() ? nullptr : it->second;
}

void ControlArrayBase::Add(Control* element, bool designTime) {
  elements_[element->Index()] = element;
  designTime_[element->Index()] = designTime;
  element->JoinArray(this, handlers_);
}

void ControlArrayBase::On(Event e, Handler handler) {
  // The lowest element answers for the whole array, and an empty array throws as well, so elements
  // must be added before handlers are bound.
  if (elements_.empty() || !elements_.begin()->second->Answers(e)) {
    throw std::logic_error("control array " + name_ + " of form " + form_.Name() +
                           " does not answer that event in its layout rows");
  }
  handlers_->handlers[e] = std::move(handler);
}

void ControlArrayBase::On(Event e, std::function<void(int)> handler) {
  On(e, Handler([h = std::move(handler)](EventArgs& args) { h(args.index); }));
}

Control& ControlArrayBase::LoadElement(int index) {
  if (Control* existing = Element(index)) return *existing;
  Control* first = Element(LBound());
  if (first == nullptr) throw std::logic_error("control array " + name_ + " has no element to copy");
  ControlDef def = first->Def();
  def.index = index;
  def.hidden = true;  // a new element starts hidden, as on the system it comes from
  Control* container = first->Container();
  Control& element = form_.Adopt(form_.MakeControl(def, container));
  Add(&element, false);
  element.CopyStateFrom(*first);
  // Hidden after the copy, so the element ends hidden whatever state it took over.
  element.SetVisible(false);
  return element;
}

void ControlArrayBase::UnloadElement(int index) {
  auto it = elements_.find(index);
  // The lookup comes first: designTime_[index] would insert an entry for an unknown index.
  if (it == elements_.end() || designTime_[index]) return;
  Control* element = it->second;
  elements_.erase(it);
  designTime_.erase(index);
  form_.Forget(element);
}

}  // namespace zentor::platform
