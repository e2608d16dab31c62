/*
 * Names the channel and listener templates for the argument lists in use. These are aliases, not
 * new types, so two names for the same arguments are interchangeable and cannot tell overloads
 * apart. A listener needs exactly its channel's argument list, in the same order, because raising
 * casts each registered listener to that type without a check. Arguments are passed by value, so
 * each listener called gets its own copy of a string or a list of vectors.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/events/ITXGameEvent.h"

// The channels by what they carry, each with its listener. Their names by role are in NamedEvents.h.
namespace Zelmor {

// The aliases need no more than the name, because they hold the class through `Ref`.
class Skin;
// A scoped enum declared like this has `int` beneath it, so it can be passed by value before its
// enumerators are known.
enum class TemporaryEventType;

using TXGameEvent = ITXGameEvent<>;
using TXGameEventBool = ITXGameEvent<bool>;
using TXGameEventFloat = ITXGameEvent<float>;
using TXGameEventInt = ITXGameEvent<int>;
using TXGameEventString = ITXGameEvent<std::string>;
using TXGameEventVector3 = ITXGameEvent<Vector3>;
using TXGameEventListVector3 = ITXGameEvent<std::vector<Vector3>>;
using TXGameEventSceneObject = ITXGameEvent<Ref<SceneObject>>;
using TXGameEventSkin = ITXGameEvent<Ref<Skin>>;
using TXGameEventSceneObjectBool = ITXGameEvent<Ref<SceneObject>, bool>;
using TXGameEventIntBool = ITXGameEvent<int, bool>;
using TXGameEventIntInt = ITXGameEvent<int, int>;
using TXGameEventTemporaryEventTypeBool = ITXGameEvent<TemporaryEventType, bool>;
using TXGameEventIntBoolInt = ITXGameEvent<int, bool, int>;  ///< Level, success, score.

using TXGameEventListener = ChannelListener<>;
using TXGameEventListenerBool = ChannelListener<bool>;
using TXGameEventListenerFloat = ChannelListener<float>;
using TXGameEventListenerInt = ChannelListener<int>;
using TXGameEventListenerString = ChannelListener<std::string>;
using TXGameEventListenerVector3 = ChannelListener<Vector3>;
using TXGameEventLIstenerListVector3 = ChannelListener<std::vector<Vector3>>;
using TXGameEventListenerSceneObject = ChannelListener<Ref<SceneObject>>;
using TXGameEventListenerSkin = ChannelListener<Ref<Skin>>;
using TXGameEventListenerSceneObjectBool = ChannelListener<Ref<SceneObject>, bool>;
using TXGameEventListenerIntBool = ChannelListener<int, bool>;
using TXGameEventListenerIntInt = ChannelListener<int, int>;
using TXGameEventListenerTemporaryEventTypeBool = ChannelListener<TemporaryEventType, bool>;
using TXGameEventListenerIntBoolInt = ChannelListener<int, bool, int>;

}  // namespace Zelmor
