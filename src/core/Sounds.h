/*
 * Holds the game's music and effects as ready-made objects, each built from the string key of its
 * sound. The members are grouped by when they are heard, and other code plays or stops them by
 * member, as LoadPage does through Gamevars. Keys follow two patterns: those of the music and the
 * two jingles end in "_new_sfx", while the others are an underscore and the member's name, less a
 * closing "_sfx" if it has one. The compiler does not check the keys, so renaming a member leaves
 * its key as it was.
 */
#pragma once

#include "net/Sfx.h"

// The game's sound objects. No other code makes one.
struct Sounds {
    // Music, played looped: the title and story; the level select, shop and library; a level; a level with a boss.
    Sfx bgm_menu{"shop_new_sfx"};
    // Go by the member and not by the key here: this one has the "menu" key, while bgm_menu has
    // the "shop" one.
    Sfx bgm_levelselect{"menu_new_sfx"};
    Sfx bgm_play{"gameplay_new_sfx"};
    Sfx boss_bgm{"boss_new_sfx"};

    // Both jingles are on the list that a new LoadPage stops, so a change of screen cuts them
    // short.
    Sfx youwin{"win_new_sfx"};
    Sfx youlose{"lose_new_sfx"};

    // Screens and controls.
    Sfx bite_sfx{"_bite"};
    // LoadPage plays this as it hides the loading text, one frame before the jaws start to part.
    Sfx swoosh_sfx{"_swoosh"};
    Sfx btn_sfx{"_btn"};
    Sfx btn_tower_sfx{"_btn_tower"};
    Sfx construct_sfx{"_construct"};
    Sfx upgrade_tower_sfx{"_upgrade_tower"};
    Sfx sell_tower_sfx{"_sell_tower"};
    Sfx no_money_sfx{"_no_money"};
    Sfx add_coin_sfx{"_add_coin"};
    Sfx boom_sfx{"_boom"};
    // A new LoadPage stops this one too, so the roar does not run on into the next screen.
    Sfx title_roar_sfx{"_title_roar"};
    Sfx tutor_sfx{"_tutor"};
    Sfx incoming_sfx{"_incoming"};
    // The five of these match the best rating of a level, Progress::bestRating.
    Sfx fruit1_sfx{"_fruit1"};
    Sfx fruit2_sfx{"_fruit2"};
    Sfx fruit3_sfx{"_fruit3"};
    Sfx fruit4_sfx{"_fruit4"};
    Sfx fruit5_sfx{"_fruit5"};
    Sfx perfect_sfx{"_perfect"};

    // The player's skills.
    Sfx thunder_sfx{"_thunder"};
    Sfx entangle_sfx{"_entangle"};
    Sfx reverse_sfx{"_reverse"};
    Sfx eggnition_sfx{"_eggnition"};

    // Towers and their shots.
    Sfx arrow_sfx{"_arrow"};
    Sfx power_arrow_sfx{"_power_arrow"};
    // This member has no "_sfx" ending, and neither have stone_ball_hit, earthshaker and
    // laying_egg.
    Sfx acid_spray{"_acid_spray"};
    Sfx poison_sfx{"_poison"};
    Sfx fire_sfx{"_fire"};
    Sfx flame_sfx{"_flame"};
    Sfx tnt_sfx{"_tnt"};
    // Of the tower sounds, this is the only one that LoadPage stops by name when a curtain drops.
    Sfx sun_tower_sfx{"_sun_tower"};
    Sfx stone_sfx{"_stone"};
    Sfx stone_ball_hit{"_stone_ball_hit"};
    Sfx earthshaker{"_earthshaker"};
    Sfx blood_sfx{"_blood"};
    Sfx critical_sfx{"_critical"};
    Sfx ice_sfx{"_ice"};
    Sfx root_sfx{"_root"};

    // Death cries.
    Sfx archaeopteryx_died_sfx{"_archaeopteryx_died"};
    Sfx baby_brachiosaurus_died_sfx{"_baby_brachiosaurus_died"};
    Sfx baby_dilophosaurus_died_sfx{"_baby_dilophosaurus_died"};
    Sfx baby_iguanadon_died_sfx{"_baby_iguanadon_died"};
    Sfx baby_plesiosaur_died_sfx{"_baby_plesiosaur_died"};
    Sfx baby_raptor_died_sfx{"_baby_raptor_died"};
    Sfx baby_rex_died_sfx{"_baby_rex_died"};
    Sfx baby_stegosaurus_died_sfx{"_baby_stegosaurus_died"};
    Sfx baby_triceratops_died_sfx{"_baby_triceratops_died"};
    Sfx brachiosaurus_died_sfx{"_brachiosaurus_died"};
    Sfx brontosaurus_died_sfx{"_brontosaurus_died"};
    Sfx dilophosaurus_died_sfx{"_dilophosaurus_died"};
    Sfx giant_pterodactyl_died_sfx{"_giant_pterodactyl_died"};
    Sfx giant_triceratops_died_sfx{"_giant_triceratops_died"};
    Sfx hypsilophodon_died_sfx{"_hypsilophodon_died"};
    Sfx iguanadon_died_sfx{"_iguanadon_died"};
    Sfx little_pterodactyl_died_sfx{"_little_pterodactyl_died"};
    Sfx monoclonius_died_sfx{"_monoclonius_died"};
    Sfx mother_rex_died_sfx{"_mother_rex_died"};
    Sfx plesiosaur_died_sfx{"_plesiosaur_died"};
    Sfx prenocephale_died_sfx{"_prenocephale_died"};
    Sfx raptor_died_sfx{"_raptor_died"};
    Sfx raptor_king_died_sfx{"_raptor_king_died"};
    Sfx stegosaurus_died_sfx{"_stegosaurus_died"};
    Sfx triceratops_died_sfx{"_triceratops_died"};

    // The dinosaurs' skills.
    Sfx brontosaurus_heal_sfx{"_brontosaurus_heal"};
    Sfx mother_rex_roar_sfx{"_mother_rex_roar"};
    Sfx laying_egg{"_laying_egg"};
    Sfx dash_blink_sfx{"_dash_blink"};
    Sfx baby_rex_roar_sfx{"_baby_rex_roar"};
    Sfx stegosaurus_skill_sfx{"_stegosaurus_skill"};
    Sfx giant_pterodactyl_boost_sfx{"_giant_pterodactyl_boost"};
    Sfx giant_triceratops_skill_sfx{"_giant_triceratops_skill"};
    Sfx monoclonius_skill_sfx{"_monoclonius_skill"};
    Sfx raptor_king_skill_sfx{"_raptor_king_skill"};
};
