/*
 * Runs one endless relative tween from start and kills it on destroy.
 */
#include "game/widgets/MoveLoop.h"

void MoveLoop::start() {
  tweener_ = eng::moveLocal(object(), {leftRight, upAndDown, 0}, speed)
                 .setRelative()
                 .setLoops(-1, eng::LoopType::Yoyo);
}

void MoveLoop::onDestroy() {
  tweener_.kill(false);
}
