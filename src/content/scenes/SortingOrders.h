#pragma once

/// The overlay canvases that outlive scenes, from the back to the front. The publisher's ads lie over them all.
namespace Zelmor::SortingOrders {

inline constexpr int kNetworkMessage = 800;
inline constexpr int kFade = 900;
inline constexpr int kInterfaceCover = 905;
inline constexpr int kSplash = 910;

}  // namespace Zelmor::SortingOrders
