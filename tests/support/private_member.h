// Private<Tag>(object): a private member of an engine class, for tests that
// break the engine's bookkeeping on purpose (tests/platform/engine_validate_test.cpp),
// with nothing in the class's own header for them.
//
// An explicit instantiation may name a private member (the language checks no
// access there), and Grant hands that member's pointer out through a friend
// function of a tag. Each member takes a tag and one instantiation:
//
//   struct TableSlots { friend constexpr auto MemberOf(TableSlots); };
//   template struct Grant<TableSlots, &ObjectTable::slots_>;
//   Private<TableSlots>(table)[3].generation = 0;
//
// Tags go in namespace ts::testing, beside Grant, so that the friend each one
// declares is the function Grant defines. A static member's pointer is
// MemberOf(Tag{}) itself.
#pragma once

namespace ts::testing {

template <class Tag, auto Pointer>
struct Grant {
  friend constexpr auto MemberOf(Tag) { return Pointer; }
};

template <class Tag, class Owner>
auto& Private(Owner& owner) {
  return owner.*MemberOf(Tag{});
}

}  // namespace ts::testing
