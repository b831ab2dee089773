#include "sounds.h"

#include "effects.h"
#include "master.h"
#include "music.h"

const std::vector<SoundAsset>& soundAssets() {
    static const std::vector<SoundAsset> assets = {
        {"res/sound/interface.mp3", SoundKind::Effect, -22.0, renderInterfaceClick},
        {"res/sound/player_attack.mp3", SoundKind::Effect, -11.0, renderPlayerStrike},
        {"res/sound/attack_mob.mp3", SoundKind::Effect, -13.0, renderMobStrike},
        {"res/sound/Pixie Hollow.mp3", SoundKind::Music, -16.0, renderPixieHollow},
        {"res/sound/Forest.mp3", SoundKind::Music, -16.0, renderForest},
        {"res/sound/Castle.mp3", SoundKind::Music, -16.0, renderCastle},
        {"res/sound/Running out of Fuel3.mp3", SoundKind::Music, -16.0, renderFinalBattle},
        {"res/sound/location(other sound)/rain.mp3", SoundKind::Ambience, -21.0, renderRain},
        {"res/sound/player/fast_attack_1.mp3", SoundKind::Effect, -13.0, [] { return renderFastAttack(1); }},
        {"res/sound/player/fast_attack_2.mp3", SoundKind::Effect, -13.0, [] { return renderFastAttack(2); }},
        {"res/sound/player/fast_attack_3.mp3", SoundKind::Effect, -12.5, [] { return renderFastAttack(3); }},
        {"res/sound/player/heavy_attack_1.mp3", SoundKind::Effect, -12.0, [] { return renderHeavyAttack(1); }},
        {"res/sound/player/heavy_attack_2.mp3", SoundKind::Effect, -12.0, [] { return renderHeavyAttack(2); }},
        {"res/sound/player/heavy_attack_3.mp3", SoundKind::Effect, -11.5, [] { return renderHeavyAttack(3); }},
        {"res/sound/enemy_hit.mp3", SoundKind::Effect, -14.5, renderEnemyHit},
        {"res/sound/player/hurt.mp3", SoundKind::Effect, -14.0, renderHeroineHurt},
        {"res/sound/player/block.mp3", SoundKind::Effect, -14.0, renderBlock},
        {"res/sound/enemy_death.mp3", SoundKind::Effect, -14.5, renderEnemyDeath},
        {"res/sound/chest_open.mp3", SoundKind::Effect, -16.0, renderChestOpen},
        {"res/sound/gold_spent.mp3", SoundKind::Effect, -17.0, renderGoldSpent},
        {"res/sound/level_up.mp3", SoundKind::Effect, -15.0, renderLevelUp},
    };
    return assets;
}

Stereo renderFinished(const SoundAsset& asset, long* limited) {
    Stereo s = asset.render();
    double measured = asset.kind == SoundKind::Effect ? maxMomentaryLoudness(s) : integratedLoudness(s);
    applyGain(s, (float)dbToGain(asset.loudness - measured));
    // 1.5 dB of headroom stays free for the encoder, whose output can
    // overshoot the input on sharp noisy attacks.
    long touched = softLimit(s, 0.6f, 0.84f);
    if (limited) *limited = touched;
    return s;
}
