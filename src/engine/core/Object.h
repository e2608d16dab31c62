#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Zelmor {

class Object;

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Where handles find their targets. It outlives every run, so a handle left from an earlier run reads as empty.
class ObjectTable {
public:
    static Object* Find(ObjectId id) {
        const Slot& slot = slots[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    /// While a `CopyScope` lives, the id reserved for this object's copy; otherwise the id itself.
    static ObjectId FollowCopy(ObjectId id) { return isCopying ? CopyOf(id) : id; }

    [[noreturn]] static void ThrowEmpty();

private:
    friend class Object;
    friend class CopyScope;

    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t copySlot;
    };

    static ObjectId Reserve();
    static void Release(ObjectId id);
    static ObjectId CopyOf(ObjectId id);

    static inline std::vector<Slot> slots{Slot{nullptr, 0, 0}};
    static inline std::vector<std::uint32_t> freeSlots;
    static inline bool isCopying = false;
};

/// Anything that a `Ref` can point to: scene objects, components and assets.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    /// False once destroyed. The memory lasts until the frame's end, so a call in progress can finish.
    bool IsAlive() const { return ObjectTable::Find(id) != nullptr; }
    /// Larger for younger objects.
    std::uint64_t Serial() const { return serial; }

protected:
    Object();
    Object(const Object& original);

    /// Empties every handle to this object.
    void Retire();

private:
    explicit Object(ObjectId id);

    ObjectId id;
    std::uint64_t serial;
};

/// While it lives, copying a `Ref` to one of the originals gives a `Ref` to that original's copy.
class CopyScope {
public:
    explicit CopyScope(const std::vector<const Object*>& originals);
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

private:
    std::vector<std::uint32_t> originalSlots;
};

}  // namespace Zelmor
