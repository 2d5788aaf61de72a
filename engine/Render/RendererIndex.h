#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class CameraView;
class Renderer;

// The enabled renderers by where they are, so culling looks only at those near the view.
// Renderers whose box follows their transform sit in horizontal bands by the bottom of their
// box (a level is a tall column, and most of it sleeps); a box taller than a few bands, or one
// that follows other state, is looked at every frame; one with nothing to draw is not looked at
// until it marks its bounds changed. Moved renderers are placed again at the next
// query, not when they move, and keep their slot unless they change bands.
class RendererIndex {
 public:
  static constexpr float k_BandHeight = 4.f;
  static constexpr float k_TallestBanded = 4.f * k_BandHeight;
  static constexpr std::size_t k_BandRoom = 64;
  // The bands cover at most this many (16 km at 4 m a band); a renderer beyond, such as a body
  // flung out of the level, is looked at every frame instead of making bands all the way to it.
  static constexpr long k_MaxBands = 4096;

  static RendererIndex& Instance();

  void Add(Renderer& i_Renderer);
  void Remove(Renderer& i_Renderer);
  void MarkStale(Renderer& i_Renderer);

  // Every indexed renderer that may overlap the view (a superset: the caller tests each box),
  // appended to o_Found, with the view widened up and down by i_Reach. Stale renderers are placed
  // first.
  void FindNear(const CameraView& i_View, std::vector<Renderer*>& o_Found, float i_Reach = 0.f);

  // A found renderer whose box now starts in another band than it was placed in (something it
  // draws with changed unannounced) is placed again at the next query.
  void Recheck(Renderer& i_Renderer, float i_BoxBottom);

  std::size_t BandedCount() const { return m_BandedCount; }

 private:
  void PlaceStale();
  void Place(Renderer& i_Renderer);
  void PutLoose(Renderer& i_Renderer);
  void Unplace(Renderer& i_Renderer);
  void PutInBand(Renderer& i_Renderer, long i_Band);
  bool WithinBandSpan(long i_Band) const;
  std::vector<Renderer*>& BandList(long i_Band);
  static void TakeFromList(std::vector<Renderer*>& io_List, Renderer& i_Renderer);
  static long BandOf(float i_Y);

  std::vector<Renderer*> m_Stale;
  std::vector<Renderer*> m_Loose;
  std::vector<std::vector<Renderer*>> m_Bands;  // m_Bands[i] is band m_FirstBand + i
  long m_FirstBand = 0;
  std::size_t m_BandedCount = 0;
  // The depth of everything banded, only ever widened: the slab the view is cut to.
  float m_MinZ = 0.f;
  float m_MaxZ = 0.f;
  bool m_HasDepth = false;
};

}  // namespace Engine
