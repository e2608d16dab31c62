#pragma once

#include <vector>

#include "content/kit/Basics.h"

namespace Zelmor {

class CanvasPhotoPlayer;
class CanvasTakePhoto;
class Renderer;
class UILevelFeaturePreviewPanel;

/// A frame that shows a still picture in place of the given renderers.
Ref<CanvasPhotoPlayer> AddPhotoPlayer(Kit::Parent parent, const Anchor& anchor, std::vector<Ref<Renderer>> hidden);
/// The photo-taking canvas, which removes itself as it comes.
void AddPhotoTaker(Kit::Parent parent);
/// The panel that tells of the next level's feature, or a later one's. It lets taps through.
Ref<UILevelFeaturePreviewPanel> AddFeaturePanel(Kit::Parent parent, const Anchor& anchor);

}  // namespace Zelmor
