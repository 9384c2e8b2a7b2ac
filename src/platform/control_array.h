// Control arrays: elements share a name and handlers and keep the index ranges of the layout
// (most count from 1, some from 0); elements can be added at run time as copies of the first.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace zentor::platform {

class ControlArrayBase {
 public:
  ControlArrayBase(Form& form, std::string name);
  virtual ~ControlArrayBase();
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;

  const std::string& Name() const { return name_; }
  // Lowest and highest index in use; both -1 for an empty array.
  int LBound() const;
  int UBound() const;
  int Count() const { return static_cast<int>(elements_.size()); }
  bool Exists(int index) const { return elements_.count(index) != 0; }
  // Indexes in use, ascending.
  std::vector<int> Indexes() const;
  Control* Element(int index) const;

  // Binds the handler of an event for every element, present and future; the handler gets
  // the element's index in EventArgs::index.
  void On(Event e, Handler handler);
  void On(Event e, std::function<void(int)> handler);

  // Adds element `index` as a copy of the lowest element (hidden, as a new element starts).
  // An index already in use returns that element.
  Control& LoadElement(int index);
  // Removes an element added at run time; elements of the layout stay.
  void UnloadElement(int index);

  // --- For the form that builds the array ---
  void Add(Control* element, bool designTime);
  const std::shared_ptr<detail::HandlerSet>& Handlers() const { return handlers_; }

 protected:
  // A stand-in for an index outside the array: it takes writes and reads as new.
  virtual Control& Sink() = 0;
  Form& form_;

 private:
  std::string name_;
  std::map<int, Control*> elements_;
  std::map<int, bool> designTime_;
  std::shared_ptr<detail::HandlerSet> handlers_;
};

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  using ControlArrayBase::ControlArrayBase;

  // Element `index`; an index outside the array gives a detached stand-in, so a step that
  // addresses a missing element changes nothing on screen.
  T& operator()(int index) {
    Control* c = Element(index);
    return c != nullptr ? static_cast<T&>(*c) : static_cast<T&>(Sink());
  }
  T& operator[](int index) { return (*this)(index); }
  T& Load(int index) { return static_cast<T&>(LoadElement(index)); }

 protected:
  Control& Sink() override;

 private:
  std::unique_ptr<T> sink_;
};

template <class T>
Control& ControlArray<T>::Sink() {
  ControlDef def;
  if (Control* first = Element(LBound())) def = first->Def();
  def.name = Name();
  def.index = kNoIndex;
  def.parent.clear();
  def.parentIndex = kNoIndex;
  def.tab = -1;
  def.events = kNoEvents;
  detail::DetachedScope detached;
  sink_.reset();
  sink_ = std::make_unique<T>(form_, def, nullptr);
  detail::NoteOutOfRange();
  return *sink_;
}

}  // namespace zentor::platform
