#pragma once

namespace plat {
class Engine;
class GameObject;
struct Template;
}  // namespace plat

namespace game {
struct BossInfo;
class GameplayProgression;
class GunMechanism;
}  // namespace game

namespace scenes {

struct StageData;

// The boss fight and the guns of a run scene, in one call from the stage builder once the
// progression and the player fish are made: the distance meter and next-boss texts, the boss
// warning and tutorial panels, a template for each boss of the boss table with its health bar, the
// point the bosses charge at, and the fish's guns of the gun table (bodies that swing out, muzzle
// points, distinct bullets) with the two gun slots on screen (fire controls, gauges, charge counts).
void AddBossAndGuns(plat::Engine& engine, const StageData& stage, game::GameplayProgression& progression,
                    plat::GameObject& fish);

// The pieces, for tests that need only some of them.
// The guns of the gun table on the fish and their bullet templates, set into the fish's GunMechanism.
void AddFishGuns(plat::Engine& engine, game::GunMechanism& guns);
// The two gun slots at the bottom right and the object tagged "FireGun" that counts their charges.
void AddGunSlots(plat::Engine& engine, game::GunMechanism& guns, game::GameplayProgression& progression);
// The template of a boss of the boss table.
const plat::Template& BossTemplate(plat::Engine& engine, const game::BossInfo& boss);
// The meter, the next-boss line, the warning and tutorial panels and the boss points.
void AddProgressionContent(plat::Engine& engine, const StageData& stage, game::GameplayProgression& progression);

}  // namespace scenes
