# Every sound that tools/sound makes and the game has built in.
set(BRAMBLEWICK_SOUND_NAMES
    shop_new_sfx menu_new_sfx gameplay_new_sfx boss_new_sfx win_new_sfx lose_new_sfx
    _bite _swoosh _btn _btn_tower _construct _upgrade_tower _sell_tower _no_money _add_coin _boom _title_roar _tutor
    _incoming _fruit1 _fruit2 _fruit3 _fruit4 _fruit5 _perfect
    _thunder _entangle _reverse _eggnition _arrow _power_arrow _acid_spray _poison
    _fire _flame _tnt _sun_tower _stone _stone_ball_hit _earthshaker _blood _critical _ice _root _archaeopteryx_died
    _baby_brachiosaurus_died _baby_dilophosaurus_died _baby_iguanadon_died _baby_plesiosaur_died _baby_raptor_died
    _baby_rex_died _baby_stegosaurus_died _baby_triceratops_died _brachiosaurus_died _brontosaurus_died
    _dilophosaurus_died _giant_pterodactyl_died _giant_triceratops_died _hypsilophodon_died _iguanadon_died
    _little_pterodactyl_died _monoclonius_died _mother_rex_died _plesiosaur_died _prenocephale_died _raptor_died
    _raptor_king_died _stegosaurus_died _triceratops_died _brontosaurus_heal _mother_rex_roar _laying_egg _dash_blink
    _baby_rex_roar _stegosaurus_skill _giant_pterodactyl_boost _giant_triceratops_skill _monoclonius_skill
    _raptor_king_skill)
