#include "engine/Render/RendererIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Render/CameraView.h"
#include "engine/Render/Renderer.h"

namespace Engine {

// The last entry takes the leaving one's slot.
void RendererIndex::TakeFromList(std::vector<Renderer*>& io_List, Renderer& i_Renderer) {
  Renderer* last = io_List.back();
  io_List[i_Renderer.m_IndexSlot] = last;
  last->m_IndexSlot = i_Renderer.m_IndexSlot;
  io_List.pop_back();
}

RendererIndex& RendererIndex::Instance() {
  static RendererIndex s_Index;
  return s_Index;
}

long RendererIndex::BandOf(float i_Y) { return static_cast<long>(std::floor(i_Y / k_BandHeight)); }

void RendererIndex::Add(Renderer& i_Renderer) {
  i_Renderer.m_IndexPlace = Renderer::eIndexPlace::Hidden;
  MarkStale(i_Renderer);
}

void RendererIndex::Remove(Renderer& i_Renderer) {
  if (i_Renderer.m_StaleSlot >= 0) {
    Renderer* last = m_Stale.back();
    m_Stale[static_cast<std::size_t>(i_Renderer.m_StaleSlot)] = last;
    last->m_StaleSlot = i_Renderer.m_StaleSlot;
    m_Stale.pop_back();
    i_Renderer.m_StaleSlot = -1;
  }
  Unplace(i_Renderer);
  i_Renderer.m_IndexPlace = Renderer::eIndexPlace::None;
}

void RendererIndex::MarkStale(Renderer& i_Renderer) {
  if (i_Renderer.m_IndexPlace == Renderer::eIndexPlace::None || i_Renderer.m_StaleSlot >= 0) return;
  i_Renderer.m_StaleSlot = static_cast<long>(m_Stale.size());
  m_Stale.push_back(&i_Renderer);
}

void RendererIndex::FindNear(const CameraView& i_View, std::vector<Renderer*>& o_Found, float i_Reach) {
  PlaceStale();
  for (Renderer* renderer : m_Loose) {
    // Those that have settled (a burst played out) go back to the bands at the next query; a tall
    // one is placed again only when it moves.
    if (renderer->m_IndexFollowsState && renderer->BoundsFollowTransform()) MarkStale(*renderer);
    o_Found.push_back(renderer);
  }
  Vector3 min{0.f}, max{0.f};
  if (m_BandedCount == 0 || !i_View.SlabBox(m_MinZ, m_MaxZ, min, max)) return;
  // A box sits in the band of its bottom, so bands up to the tallest box below the view count.
  const long first = std::max(BandOf(min.y - i_Reach - k_TallestBanded), m_FirstBand);
  const long last = std::min(BandOf(max.y + i_Reach), m_FirstBand + static_cast<long>(m_Bands.size()) - 1);
  for (long band = first; band <= last; ++band) {
    const std::vector<Renderer*>& list = m_Bands[static_cast<std::size_t>(band - m_FirstBand)];
    o_Found.insert(o_Found.end(), list.begin(), list.end());
  }
}

void RendererIndex::Recheck(Renderer& i_Renderer, float i_BoxBottom) {
  if (i_Renderer.m_IndexPlace == Renderer::eIndexPlace::Band && BandOf(i_BoxBottom) != i_Renderer.m_IndexBand)
    MarkStale(i_Renderer);
}

void RendererIndex::PlaceStale() {
  // Placing reads the box, which may tell of a move again: take each one off the list first.
  while (!m_Stale.empty()) {
    Renderer& renderer = *m_Stale.back();
    m_Stale.pop_back();
    renderer.m_StaleSlot = -1;
    Place(renderer);
  }
}

void RendererIndex::Place(Renderer& i_Renderer) {
  // Bringing the pose up to date is what makes the next move heard.
  i_Renderer.m_IndexFollowsState = !i_Renderer.BoundsFollowTransform();
  if (i_Renderer.m_IndexFollowsState) {
    i_Renderer.GetTransform().LocalToWorldMatrix();
    return PutLoose(i_Renderer);
  }
  // Nothing to draw wherever it stands: its moves need not be heard (and its pose, often on a
  // moving object, not recomputed) until it marks its bounds changed.
  Vector3 min{0.f}, max{0.f};
  if (!i_Renderer.GetWorldBox(min, max)) {
    Unplace(i_Renderer);
    return;
  }
  i_Renderer.GetTransform().LocalToWorldMatrix();
  const bool finite =
      std::isfinite(min.y) && std::isfinite(max.y) && std::isfinite(min.z) && std::isfinite(max.z);
  // Far enough that its band number would not fit: certainly outside the span.
  constexpr float k_Farthest = 1e12f;
  if (!finite || max.y - min.y > k_TallestBanded || std::abs(min.y) > k_Farthest) return PutLoose(i_Renderer);
  const long band = BandOf(min.y);
  if (!WithinBandSpan(band)) return PutLoose(i_Renderer);
  m_MinZ = m_HasDepth ? std::min(m_MinZ, min.z) : min.z;
  m_MaxZ = m_HasDepth ? std::max(m_MaxZ, max.z) : max.z;
  m_HasDepth = true;
  // Most moves stay inside their band: those keep their slot.
  if (i_Renderer.m_IndexPlace == Renderer::eIndexPlace::Band && i_Renderer.m_IndexBand == band) return;
  Unplace(i_Renderer);
  PutInBand(i_Renderer, band);
}

bool RendererIndex::WithinBandSpan(long i_Band) const {
  if (m_Bands.empty()) return true;
  const long last = m_FirstBand + static_cast<long>(m_Bands.size()) - 1;
  return std::max(last, i_Band) - std::min(m_FirstBand, i_Band) < k_MaxBands;
}

void RendererIndex::PutLoose(Renderer& i_Renderer) {
  if (i_Renderer.m_IndexPlace == Renderer::eIndexPlace::Loose) return;
  Unplace(i_Renderer);
  i_Renderer.m_IndexPlace = Renderer::eIndexPlace::Loose;
  i_Renderer.m_IndexSlot = m_Loose.size();
  m_Loose.push_back(&i_Renderer);
}

void RendererIndex::PutInBand(Renderer& i_Renderer, long i_Band) {
  std::vector<Renderer*>& list = BandList(i_Band);
  i_Renderer.m_IndexPlace = Renderer::eIndexPlace::Band;
  i_Renderer.m_IndexBand = i_Band;
  i_Renderer.m_IndexSlot = list.size();
  list.push_back(&i_Renderer);
  ++m_BandedCount;
}

std::vector<Renderer*>& RendererIndex::BandList(long i_Band) {
  if (m_Bands.empty()) m_FirstBand = i_Band;
  // New bands come with room for a crowded stretch of the level and the darts passing through
  // it, so moving renderers do not grow them frame after frame.
  auto roomy = [] {
    std::vector<Renderer*> band;
    band.reserve(k_BandRoom);
    return band;
  };
  while (i_Band < m_FirstBand) {
    m_Bands.insert(m_Bands.begin(), roomy());
    --m_FirstBand;
  }
  const auto index = static_cast<std::size_t>(i_Band - m_FirstBand);
  while (index >= m_Bands.size()) m_Bands.push_back(roomy());
  return m_Bands[index];
}

void RendererIndex::Unplace(Renderer& i_Renderer) {
  switch (i_Renderer.m_IndexPlace) {
    case Renderer::eIndexPlace::Loose:
      TakeFromList(m_Loose, i_Renderer);
      break;
    case Renderer::eIndexPlace::Band:
      TakeFromList(m_Bands[static_cast<std::size_t>(i_Renderer.m_IndexBand - m_FirstBand)], i_Renderer);
      --m_BandedCount;
      break;
    case Renderer::eIndexPlace::None:
    case Renderer::eIndexPlace::Hidden:
      break;
  }
  i_Renderer.m_IndexPlace = Renderer::eIndexPlace::Hidden;
}

}  // namespace Engine
