/*
 * Hands out table slots to objects, so that a handle can tell whether its target still exists. An
 * id matches only while its generation equals the slot's. For a group copy, `CopyScope` reserves
 * the slots first, and the copy constructor then claims them, so handles among the originals can
 * be redirected before every copy exists.
 */
#include "engine/core/Object.h"

#include <stdexcept>

namespace Zelmor {
namespace {

std::uint64_t nextSerial = 1;

}  // namespace

void ObjectTable::ThrowEmpty() {
    throw std::logic_error("used a reference that was never set or whose target is destroyed");
}

ObjectId ObjectTable::Reserve() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        // The table starts with slot 0 filled, so 0 is never handed out and can stand for "no
        // copy" in `copySlot`.
        slots.push_back({nullptr, 1, 0});
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

void ObjectTable::Release(ObjectId id) {
    // Raising the generation empties old handles even after reuse: an id of generation 1 no longer
    // matches a slot at 2.
    slots[id.slot] = {nullptr, id.generation + 1, 0};
    freeSlots.push_back(id.slot);
}

ObjectId ObjectTable::CopyOf(ObjectId id) {
    const Slot& slot = slots[id.slot];
    if (slot.generation != id.generation || slot.copySlot == 0) return id;
    return {slot.copySlot, slots[slot.copySlot].generation};
}

Object::Object(ObjectId id) : id(id), serial(nextSerial++) {
    ObjectTable::slots[id.slot].object = this;
}

Object::Object() : Object(ObjectTable::Reserve()) {}

Object::Object(const Object& original)
    : Object(ObjectTable::FollowCopy(original.id) == original.id ? ObjectTable::Reserve()
                                                                 : ObjectTable::FollowCopy(original.id)) {}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The check keeps the destructor from freeing the slot twice after an earlier `Retire`.
    if (IsAlive()) ObjectTable::Release(id);
}

CopyScope::CopyScope(const std::vector<const Object*>& originals) {
    if (ObjectTable::isCopying) throw std::logic_error("a copy constructor must not instantiate anything");
    originalSlots.reserve(originals.size());
    for (const Object* original : originals) {
        // Reserving may reallocate `slots`, so it is finished before the table is indexed.
        const std::uint32_t copySlot = ObjectTable::Reserve().slot;
        ObjectTable::slots[original->Id().slot].copySlot = copySlot;
        originalSlots.push_back(original->Id().slot);
    }
    ObjectTable::isCopying = true;
}

CopyScope::~CopyScope() {
    for (const std::uint32_t slot : originalSlots) ObjectTable::slots[slot].copySlot = 0;
    ObjectTable::isCopying = false;
}

}  // namespace Zelmor
