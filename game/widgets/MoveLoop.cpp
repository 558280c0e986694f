/*
 * Starts an endless relative yoyo tween and kills it on destruction.
 */
#include "game/widgets/MoveLoop.h"

void MoveLoop::start() {
  tweener = eng::moveLocal(object(), {LeftRight, UpAndDown, 0}, Speed)
                .setRelative()
                .setLoops(-1, eng::LoopType::Yoyo);
}

void MoveLoop::onDestroy() {
  tweener.kill(false);
}
