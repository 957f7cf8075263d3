"""The levels of the catalogue, in play order.

Each level has its own source here (harbour_morning.py defines HarbourMorning,
and so on) with one function, build(seed). PLAY_ORDER is the one place that
orders them: the game plays them in this order, the catalogue file lists them
in it, and each level's seed for its random decor comes from its place in it,
so moving a level changes its scattered details.
"""

from levels.catalogue import (
    harbour_morning, farmyard_day, bakery, building_site, orchard_seasons, train_station,
    campsite_night, snowman, rocket_launch, beach_tide, city_crossing, garden_growth,
    kitchen_meal, volcano_island, space_dock, clock_tower, autumn_forest, pond_life, ski_slope,
    market_square, castle_siege, desert_oasis, lighthouse_storm, museum_night, bee_hive,
    airport, ice_rink, fairground, street_century, workshop)

PLAY_ORDER = (
    harbour_morning,
    farmyard_day,
    bakery,
    building_site,
    orchard_seasons,
    train_station,
    campsite_night,
    snowman,
    rocket_launch,
    beach_tide,
    city_crossing,
    garden_growth,
    kitchen_meal,
    volcano_island,
    space_dock,
    clock_tower,
    autumn_forest,
    pond_life,
    ski_slope,
    market_square,
    castle_siege,
    desert_oasis,
    lighthouse_storm,
    museum_night,
    bee_hive,
    airport,
    ice_rink,
    fairground,
    street_century,
    workshop,
)


def build_all():
    """Every level of the catalogue, built, in play order."""
    return [source.build(7919 * (index + 1)) for index, source in enumerate(PLAY_ORDER)]
