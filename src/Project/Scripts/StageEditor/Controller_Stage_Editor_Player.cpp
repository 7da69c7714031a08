/*
 * Bursts the balloon when it hits an enemy-tagged object: the contact switches collider and mesh
 * off, shows the pop object and raises IsPlayerDead. SetActive(true) brings the balloon back but
 * leaves that flag as it is.
 */
#include "Project/Scripts/StageEditor/Controller_Stage_Editor_Player.h"

#include "Project/Scripts/GameCore/SROptions.h"
#include "Project/Scripts/StageEditor/Sprite_Stage_Editor_Wavy.h"
#include "engine/core/SceneObject.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace Vorn::StageEditor {

void Controller_Stage_Editor_Player::Start() { StartRoutine(AnimateSprite()); }

Engine::Routine Controller_Stage_Editor_Player::AnimateSprite() {
    // The mesh is built once the sprite's object has settled.
    co_await Engine::WaitForEndOfFrame{};
    co_await Engine::WaitForEndOfFrame{};
    if (auto* wavy = wavySprite.Get()) wavy->Animate();
}

void Controller_Stage_Editor_Player::OnCollisionEnter2D(Engine::Collision2D& collision) {
    // Immunity is read at the moment of contact, so a contact that began under it is not judged
    // again here.
    if (SROptions::IsImmune || !collision.CompareTag(TAG_ENEMY)) return;
    SetActive(false);
    IsPlayerDead = true;
}

void Controller_Stage_Editor_Player::SetActive(bool isActive) {
    if (auto* collider = coll.Get()) collider->SetEnabled(isActive);
    if (auto* wavy = wavySprite.Get())
        if (auto* mesh = wavy->GetComponent<Engine::MeshRenderer>()) mesh->SetEnabled(isActive);
    if (auto* pop = pop_anim.Get()) pop->SetActive(!isActive);
    // Runs for both directions; the mesh is rebuilt two frame ends later.
    StartRoutine(AnimateSprite());
}

}  // namespace Vorn::StageEditor
