/*
 * Starts a hit cooldown from an object's identity and duration.
 */
#include "game/Gameplay/Dart/HitInteraction.h"

namespace Popfall {

HitInteraction::HitInteraction(Engine::GameObject* i_Object, float i_TimeLeft)
    : m_Object(i_Object), m_TimeLeft(i_TimeLeft) {}

}  // namespace Popfall
