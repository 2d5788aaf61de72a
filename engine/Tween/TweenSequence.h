#pragma once

#include <functional>

#include "engine/Tween/Tween.h"

namespace Engine {

// A tween made of other tweens, callbacks and gaps placed on its own timeline; it drives what
// it holds (they no longer run on their own) and killing it kills them. Everything must be
// added before the sequence starts, and an added tween must not have started.
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;
  TweenSequence(TweenManager& i_Manager, const TweenRecord& i_Record) : Tween(i_Manager, i_Record) {}

  TweenSequence& Append(const Tween& i_Tween);  // after everything so far
  TweenSequence& Join(const Tween& i_Tween);    // together with the last thing added
  TweenSequence& Insert(float i_Time, const Tween& i_Tween);
  TweenSequence& AppendInterval(float i_Seconds);
  TweenSequence& PrependInterval(float i_Seconds);  // pushes everything later
  TweenSequence& AppendCallback(std::function<void()> i_Callback);
  TweenSequence& InsertCallback(float i_Time, std::function<void()> i_Callback);
  TweenSequence& JoinCallback(std::function<void()> i_Callback);

 private:
  enum class ePlace { End, WithLast };
  TweenSequence& Place(const Tween& i_Tween, double i_Start);
  TweenSequence& PlaceCallback(std::function<void()> i_Callback, double i_Start);
  double StartOf(ePlace i_Place) const;
};

}  // namespace Engine
