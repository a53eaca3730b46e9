/*
 * Holds the catalogue of built-in sounds as a constant table and turns it into SoundData on
 * request. rows() makes the table once; preloadedSoundsData() walks it in order and works out each
 * modification time from the row's Stamped value. The caller's time enters only in that step, so
 * the table itself does not depend on when it is used. The withdrawn ids are a list of their own
 * that the conversion does not consult: withdrawing a sound means taking its row out of the table
 * and adding its id to that list.
 */
#include "library/BuiltInSounds.h"

using namespace Qt::StringLiterals;

namespace BuiltInSounds {
namespace {

// Eight rows were changed after the first release and carry their creation
// time as modification time; the others are stamped when the table is made.
enum class Stamped { atBuild, atCreation };

// One catalogue entry before its modification time is known: the row stores the rule for that
// time, not the time itself. The table fills the members by position, so their order here is the
// order inside each pair of braces. Swapping two neighbours of the same type, such as id and name
// or categories and tags, would still compile and would quietly exchange their values in all the
// rows.
struct Row
{
    // An upper-case UUID kept as plain text, different on every row. FirebaseManager matches sound
    // ids by exact string comparison, so the case of the letters and the hyphens count: the same
    // UUID in lower case would be another id.
    QString id;
    QString name;
    // Set apart from the categories, and neither is derived from the other. The five music rows
    // and the six brainwave rows carry both the type and the category of that name, so a new row
    // of either kind needs both written out. The remaining rows are of type sound, the two in
    // "melodies" among them.
    SoundType type;
    // At least one on every row, and up to three, as with Storm. The order is kept on the way into
    // SoundData: Car Ride lists "city" before "white noise", while Fan lists them the other way
    // round. The names are bare strings that the compiler does not check, so a misspelt one would
    // simply be a different category.
    QStringList categories;
    // Empty for a sound without tags; "popular" is the only tag the table uses.
    QStringList tags;
    // Whole seconds since 1970 UTC, the unit that fromSecsSinceEpoch() expects below. A value in
    // milliseconds would compile too, but would lie a thousand times as far from 1970, and on an
    // atCreation row it would spoil the modification time as well.
    qint64 creationDate;
    // Decides where the modification time comes from: creationDate for atCreation, the caller's
    // builtAt for atBuild. It has no default member value, so each row states its choice.
    Stamped stamped;
};

// The table is a static local: it is built at the first call, once even when several threads call
// together, and costs nothing at program start. Later calls return a reference to the same list,
// which is const because every conversion reads from it. The row order is the order of the result,
// so a new row belongs at the place where it should be listed. The category comments between the
// rows only label the runs below them; the code reads the categories from each row, so moving a
// row under another label changes its position and nothing else.
const QList<Row> &rows()
{
    // One sound a row, as the catalogue lists them.
    // clang-format off
    static const QList<Row> table = {
        // nature
        {u"A12F5499-57BD-4058-BD37-036AA55EA956"_s, u"Forest"_s, SoundType::sound, {u"nature"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"B19CAF14-2E85-4D11-8EC1-70D21B0B03B4"_s, u"Calm Forest"_s, SoundType::sound, {u"nature"_s}, {u"popular"_s}, 1697117161, Stamped::atBuild},
        {u"B29BF2F7-DE1B-4977-BFA1-AF303F15B63E"_s, u"European Forest"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"46BEAF98-A5AC-4216-9B92-449D0A012E01"_s, u"Jungle"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"9014AD31-4013-4BF5-9692-27A735A7BA32"_s, u"Morning Forest"_s, SoundType::sound, {u"nature"_s}, {}, 1697117161, Stamped::atBuild},
        {u"F8FC4DDD-18E6-453E-9E58-FBA5CEA9B93D"_s, u"Dawn"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"5608F39D-BE40-449B-AD22-5FC82E7CEC09"_s, u"Sunny Day"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"CD070E5D-33C2-4C39-BA0E-4365E374BC91"_s, u"Leaves"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"35A629DA-9069-4CEA-BD6E-A14AD6554074"_s, u"Swamp"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"15EBEF11-BB9D-4D21-A56C-343B036D4470"_s, u"Desert"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"184C783C-EAAE-4454-B58B-90001333955F"_s, u"Earthquake"_s, SoundType::sound, {u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // nature, city
        {u"B816EF5A-76B9-43F6-B8D2-9B62AF274BC2"_s, u"Night"_s, SoundType::sound, {u"nature"_s, u"city"_s}, {}, 1696511730, Stamped::atBuild},
        // nature
        {u"88FA9C70-9FF9-4CEC-B5FE-E4AB9EB878F2"_s, u"African Forest"_s, SoundType::sound, {u"nature"_s}, {}, 1710054188, Stamped::atCreation},
        {u"38B7A83E-81C4-4704-9C31-3851ACAA9242"_s, u"African Nature"_s, SoundType::sound, {u"nature"_s}, {}, 1710662156, Stamped::atCreation},
        {u"225B6A76-9D7A-4D4D-BF6A-85F69AB1A485"_s, u"Afternoon Forest"_s, SoundType::sound, {u"nature"_s}, {}, 1719741227, Stamped::atCreation},
        {u"47467D66-6264-4B7C-8BAD-4164BC88A59F"_s, u"Forest After Rain"_s, SoundType::sound, {u"nature"_s}, {}, 1705223485, Stamped::atCreation},
        {u"960DA3B5-EA09-45C3-93BC-0A4C03953AD0"_s, u"Hiking"_s, SoundType::sound, {u"nature"_s}, {}, 1699124182, Stamped::atCreation},
        {u"11C0D85A-EE13-4739-AC60-2D743967C72A"_s, u"Meadow Ambience"_s, SoundType::sound, {u"nature"_s}, {}, 1700739510, Stamped::atCreation},
        // weather, water, nature
        {u"7A4614DF-14CF-470A-A31C-6408DC6F7338"_s, u"Storm"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"BE95E99A-5D83-49CA-B287-B96522BEA23C"_s, u"Heavy Rain"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"D60F5A73-DBC0-4788-98A3-50425F827519"_s, u"Light Rain"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"80AEFC24-1608-4B3C-A2A4-AEC54E598F30"_s, u"Summer Rain"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {}, 1697117161, Stamped::atBuild},
        {u"38883415-2B4A-4791-A756-11C45F3EC119"_s, u"Spring Rain"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"8A52562C-BD2F-4F2A-8574-1023464CA4EA"_s, u"Thunderstorm"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"CFCA73FA-12F4-44F8-B80B-5AAB448AAD8B"_s, u"Rain On Umbrella"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"9C75B518-F263-43BA-9B3F-9D0421968FBF"_s, u"Rain On Tent"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // weather, water, city
        {u"0809770D-C41A-49AD-9333-34D4B3FE909B"_s, u"Rain On Roof"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"city"_s}, {}, 1696511730, Stamped::atBuild},
        // weather, nature
        {u"4F019D1F-4DDA-49B0-98E4-701207147C51"_s, u"Wind"_s, SoundType::sound, {u"weather"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"6B9C0FF9-36D7-46EA-A5E7-22C42792A1BC"_s, u"Soft Rain"_s, SoundType::sound, {u"weather"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // weather, water, city
        {u"850EECB8-24B7-4C21-B32F-1906CCCB7494"_s, u"Rain On Window"_s, SoundType::sound, {u"weather"_s, u"water"_s, u"city"_s}, {}, 1696511730, Stamped::atBuild},
        // weather
        {u"0AAA57EA-C7EB-456A-92A9-CD0C3F9AB390"_s, u"Drizzle"_s, SoundType::sound, {u"weather"_s}, {}, 1723992539, Stamped::atCreation},
        {u"069AD0DD-56AD-47FF-A6E5-A7FB2258C66E"_s, u"Icy Rain"_s, SoundType::sound, {u"weather"_s}, {}, 1725877259, Stamped::atCreation},
        // fire, nature
        {u"CCA98D95-180B-47E5-9E81-6D2D6FFE3D1D"_s, u"Campfire"_s, SoundType::sound, {u"fire"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"8FD7AF57-18DE-4E36-BDE3-A728286E32CE"_s, u"Bonfire"_s, SoundType::sound, {u"fire"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // fire, city
        {u"67294A0F-F320-47BC-90D3-0044ADFD7373"_s, u"Fireplace"_s, SoundType::sound, {u"fire"_s, u"city"_s}, {}, 1696511730, Stamped::atBuild},
        // asmr
        {u"951E2F98-4AAF-4A65-8A75-1D0661858AB1"_s, u"Chalk"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"A942A3EB-5A20-4995-AE79-328719FD39A6"_s, u"Keyboard"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"F6D5A288-F2F9-47BF-A687-7073704F4956"_s, u"Plastic Bag"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"3050EEC7-DF45-4853-9B41-A88CECFD16CF"_s, u"Scratching"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"6FAECD60-CAF5-4325-83FE-B720EDBBF062"_s, u"Slime"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"8B5432DF-AAD9-43CB-8DF3-C241A0DA88E4"_s, u"Fizz"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"0241D290-85ED-4478-AF0A-D5CCF3AE6A89"_s, u"Foam"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"816D5CFE-74A5-409B-9D32-0AFC61229752"_s, u"Perfume"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"BF3193D4-4C00-448D-B990-696B763F1AFF"_s, u"Diffuser"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"A6EA1D68-72FA-45F9-9329-3B66E04E60CB"_s, u"Writing With Pencil"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"B70F37C6-387F-4251-9A37-6A044190451A"_s, u"Cutting Paper"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"C2F15AF2-E55F-49E1-86D2-900A4FB301B1"_s, u"Page Turning"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        {u"989E9AEE-3D78-4E50-ACB0-83E4C90471CC"_s, u"Ice Breaking"_s, SoundType::sound, {u"asmr"_s}, {}, 1696511730, Stamped::atBuild},
        // water, nature
        {u"52022409-1BB0-456B-B733-A426232DDCBC"_s, u"Ocean Waves"_s, SoundType::sound, {u"water"_s, u"nature"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"2ABC3CBE-BB85-4A30-8A3E-897ABDAA5DD7"_s, u"Distant Waves"_s, SoundType::sound, {u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"4E298DF6-1537-440F-B366-71D361E2FDAD"_s, u"Gentle Waves"_s, SoundType::sound, {u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"25C02DE7-4553-4477-A28C-1BF90B6B4C0D"_s, u"River"_s, SoundType::sound, {u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // water
        {u"722F07DF-1B10-4B7A-92C9-4F97BA342C2D"_s, u"Boiling Water"_s, SoundType::sound, {u"water"_s}, {}, 1696511730, Stamped::atBuild},
        {u"6F19FC53-AC5D-425D-B68D-165DC8CF90F5"_s, u"Bamboo Fountain"_s, SoundType::sound, {u"water"_s}, {}, 1696511730, Stamped::atBuild},
        // water, city
        {u"BC12134B-320B-4181-BB40-2593562DFC30"_s, u"Aquarium"_s, SoundType::sound, {u"water"_s, u"city"_s}, {}, 1696511730, Stamped::atBuild},
        // water, nature
        {u"539287B6-972A-4761-8206-647E8E217B0B"_s, u"Beach"_s, SoundType::sound, {u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // water
        {u"3531F429-C036-4A0A-B7DD-D185ACA99323"_s, u"Bubbles"_s, SoundType::sound, {u"water"_s}, {}, 1696511730, Stamped::atBuild},
        {u"57568F7D-407C-4AA5-98FA-BC02C808A12D"_s, u"Fountain"_s, SoundType::sound, {u"water"_s}, {}, 1696511730, Stamped::atBuild},
        // water, nature
        {u"12086FB4-0366-4F48-A680-C86B166074D1"_s, u"Stream"_s, SoundType::sound, {u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        {u"EB0ADDF5-2F73-4EA6-953C-6475762B8E63"_s, u"Hawaii Waves"_s, SoundType::sound, {u"water"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // music
        {u"861B5FC5-C837-44FA-A11B-9F8B058646B9"_s, u"Breathe Easy"_s, SoundType::music, {u"music"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"6F52BA8C-17FF-4C7C-8A18-9AA574F2980B"_s, u"Calm Down"_s, SoundType::music, {u"music"_s}, {}, 1696511730, Stamped::atBuild},
        {u"86E8859D-3AA0-4B77-B1D1-54F807DAD1A6"_s, u"Clear Silence"_s, SoundType::music, {u"music"_s}, {}, 1696511730, Stamped::atBuild},
        {u"55BF12E4-D7F4-4B08-80F1-FA4BD5165D8B"_s, u"Wonderplace"_s, SoundType::music, {u"music"_s}, {}, 1696511730, Stamped::atBuild},
        {u"36472FD9-8D3A-4121-96A2-B9B24A92AB76"_s, u"Ease Off"_s, SoundType::music, {u"music"_s}, {}, 1696511730, Stamped::atBuild},
        // baby
        {u"AAF9A1F1-AED9-466E-ADB7-7549A493A706"_s, u"Hairdryer"_s, SoundType::sound, {u"baby"_s}, {}, 1696511730, Stamped::atBuild},
        {u"89E87B56-564A-447E-AC20-D01D9298C2BA"_s, u"Humming"_s, SoundType::sound, {u"baby"_s}, {}, 1696511730, Stamped::atBuild},
        {u"57F8CBC3-206A-4ED3-A4B9-888A5B8DED37"_s, u"Womb"_s, SoundType::sound, {u"baby"_s}, {}, 1696511730, Stamped::atBuild},
        // animal
        {u"9454822D-D37C-4B2C-9A2E-BAD5C9DD9F81"_s, u"Birds"_s, SoundType::sound, {u"animal"_s}, {}, 1696511730, Stamped::atBuild},
        {u"59288007-EA94-42C1-AE2E-FD19CDDC6A67"_s, u"Sheep"_s, SoundType::sound, {u"animal"_s}, {}, 1696511730, Stamped::atBuild},
        {u"83D5015A-F6C8-40FB-A9E1-6A5BA5A550AF"_s, u"Purring Cat"_s, SoundType::sound, {u"animal"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"AA63BB36-EE75-4A5A-9BBE-BD06667538D4"_s, u"Peepers"_s, SoundType::sound, {u"animal"_s}, {}, 1696511730, Stamped::atBuild},
        {u"072DC5AA-AD3E-4475-AB59-AF861B4BFCDC"_s, u"Chicken"_s, SoundType::sound, {u"animal"_s}, {}, 1696511730, Stamped::atBuild},
        {u"4108D134-F1F6-4303-A1F2-1AD8F0E20929"_s, u"Flamingos"_s, SoundType::sound, {u"animal"_s}, {}, 1697117161, Stamped::atBuild},
        // animal, nature
        {u"CF1B52E6-05A0-4D7B-99E4-9834CC2082E7"_s, u"Forest Birds"_s, SoundType::sound, {u"animal"_s, u"nature"_s}, {}, 1696511730, Stamped::atBuild},
        // animal
        {u"0B0CDE02-808B-4847-9E3C-386914C96877"_s, u"Spring Birds"_s, SoundType::sound, {u"animal"_s}, {}, 1696511730, Stamped::atBuild},
        // city, white noise
        {u"2F715004-7363-407E-AE2C-4E93D1D45E65"_s, u"Car Ride"_s, SoundType::sound, {u"city"_s, u"white noise"_s}, {}, 1696511730, Stamped::atBuild},
        // city
        {u"B62FD9FB-DD53-46F7-AA22-FDEC7F859660"_s, u"City Ambience"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"720EFF8D-6B01-4030-937D-DAA99B0C029A"_s, u"Street Ambience"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"11598EBD-AE4B-4CC6-9358-E47901785C7E"_s, u"Hotel Lobby Ambience"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"352DD404-C4EE-486F-9612-2160BC5EF1F9"_s, u"Clock"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"0662FBA5-3470-4BC1-8B05-0ABCC6156214"_s, u"Dishwasher"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"292BCA08-1713-41B5-BF08-C233E970E9E1"_s, u"Harbor"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"36BE940D-394B-45CF-9A79-C394B20B942E"_s, u"Library"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"32369BBA-0E92-4835-AC04-4A2DABB12A0F"_s, u"Marina"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"D2369679-E339-4BB4-9D36-FB5B4D1D703E"_s, u"Market"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"791CA7E4-5FD1-4CBB-9A75-41C939C2A326"_s, u"Medieval Village"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"7ABE59B8-DC63-47CD-8CEF-B063E1CAB90F"_s, u"Railroad"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"3E0E7E13-64C1-4477-93E5-AA8A29213318"_s, u"Train Cabin"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"A1DDF1B6-54BB-4368-BC4F-6A3F98837709"_s, u"Crowd"_s, SoundType::sound, {u"city"_s}, {}, 1696511730, Stamped::atBuild},
        // white noise, city
        {u"4944D6E3-CC30-44DB-A058-1C0C9BF67208"_s, u"Air Conditioner"_s, SoundType::sound, {u"white noise"_s, u"city"_s}, {}, 1696511730, Stamped::atBuild},
        {u"BDAE67C0-FBDA-4136-8614-43D9AE43DCE1"_s, u"Fan"_s, SoundType::sound, {u"white noise"_s, u"city"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        // white noise
        {u"4C14BDAF-1B01-41EC-A572-91B9CB817EB4"_s, u"Air Filter"_s, SoundType::sound, {u"white noise"_s}, {}, 1696511730, Stamped::atBuild},
        {u"2534E5D4-9F7B-4144-9017-00CCA639336F"_s, u"Ventilation"_s, SoundType::sound, {u"white noise"_s}, {}, 1696511730, Stamped::atBuild},
        {u"3A496ACE-F921-4587-B0F4-D4352F841C29"_s, u"White Noise"_s, SoundType::sound, {u"white noise"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"425B0431-784C-4EAE-9EFB-668BF0E32239"_s, u"Brown Noise"_s, SoundType::sound, {u"white noise"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"8362B8F1-2508-4660-AC91-D782669BEC48"_s, u"Green Noise"_s, SoundType::sound, {u"white noise"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"31EDE683-CC27-4327-B055-B07F16902935"_s, u"Orange Noise"_s, SoundType::sound, {u"white noise"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"8F195CC2-A8D1-44A4-81CA-453184B3C3F0"_s, u"Pink Noise"_s, SoundType::sound, {u"white noise"_s}, {}, 1696511730, Stamped::atBuild},
        {u"D032950B-8BA3-4EB2-A754-6D6689268B65"_s, u"Violet Noise"_s, SoundType::sound, {u"white noise"_s}, {}, 1696511730, Stamped::atBuild},
        {u"0B96CFFC-6612-4B9E-BF76-3049ED0A6A75"_s, u"Airplane"_s, SoundType::sound, {u"white noise"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        // melodies
        {u"CC96DE07-2F11-4B5B-A82E-EFE7D637F209"_s, u"Singing Bowl"_s, SoundType::sound, {u"melodies"_s}, {u"popular"_s}, 1696511730, Stamped::atBuild},
        {u"06067AC4-9126-47A7-B172-A7047F98541B"_s, u"Rain Stick"_s, SoundType::sound, {u"melodies"_s}, {}, 1696511730, Stamped::atBuild},
        // sci-fi
        {u"3923335D-1115-4830-9F2E-D1FAAC934B45"_s, u"Spaceship"_s, SoundType::sound, {u"sci-fi"_s}, {}, 1696511730, Stamped::atBuild},
        {u"686AAB2E-CF95-4F98-9F2C-865D36C07E7F"_s, u"Starship"_s, SoundType::sound, {u"sci-fi"_s}, {}, 1696511730, Stamped::atBuild},
        {u"3DA6F9C2-11E9-415E-85C9-5E43D4287714"_s, u"Outer Space"_s, SoundType::sound, {u"sci-fi"_s}, {}, 1696511730, Stamped::atBuild},
        // brainwave
        {u"E2FF393F-3959-453E-B4AB-16FB602A0D75"_s, u"Relaxation"_s, SoundType::brainwave, {u"brainwave"_s}, {}, 1696511730, Stamped::atBuild},
        {u"39393356-B6A8-428E-A446-C7BCC850B925"_s, u"Deep Meditation"_s, SoundType::brainwave, {u"brainwave"_s}, {}, 1696511730, Stamped::atBuild},
        {u"925F0DED-FBCA-436D-9F48-E4D5E1523E39"_s, u"Focus"_s, SoundType::brainwave, {u"brainwave"_s}, {}, 1696511730, Stamped::atBuild},
        {u"E4E26B05-DAB4-4C1A-BC25-4089549B1C87"_s, u"Pre-Sleep"_s, SoundType::brainwave, {u"brainwave"_s}, {}, 1696511730, Stamped::atBuild},
        {u"FC8D6FFA-3C80-4C13-A07D-B00966BD6837"_s, u"Dreams"_s, SoundType::brainwave, {u"brainwave"_s}, {}, 1696511730, Stamped::atBuild},
        {u"0A67A26B-D559-4557-8F4C-9AF9C2B28556"_s, u"Dreamless Sleep"_s, SoundType::brainwave, {u"brainwave"_s}, {}, 1696511730, Stamped::atBuild},
    };
    // clang-format on
    return table;
}

} // namespace

// Makes a new list at each call, so a caller may change its copy without touching the table. The
// result has one entry for each row, in table order, with nothing filtered out or sorted. builtAt
// is used as it comes, with its own time zone and without a check: an invalid QDateTime would end
// up as the modification time of all 104 atBuild rows. Two calls with different times give lists
// that differ in those rows alone; the eight atCreation rows come out the same each time.
QList<SoundData> preloadedSoundsData(const QDateTime &builtAt)
{
    QList<SoundData> result;
    // The final size is known, as each row gives exactly one entry, so the list takes its memory
    // once instead of growing through 112 appends.
    result.reserve(rows().size());
    // rows() returns a const reference, so the loop neither copies the table nor makes the shared
    // QList detach.
    for (const Row &row : rows()) {
        // Drizzle is marked atCreation with 1723992539, so its modification time is the instant
        // that many seconds after the start of 1970. Forest is marked atBuild with 1696511730, so
        // that number remains its creation date only and its modification time is builtAt. Qt::UTC
        // does not move the instant, it sets the zone the QDateTime is expressed in; without it
        // the value would be in the device's local time.
        const QDateTime modified
            = row.stamped == Stamped::atCreation ? QDateTime::fromSecsSinceEpoch(row.creationDate, Qt::UTC) : builtAt;
        // The values are matched to SoundData by position, so this list has to follow the order
        // that type expects. The creation date goes in as a number of seconds and the modification
        // time as a QDateTime: the two cannot be compared without a conversion. The cast to double
        // loses nothing, since a double holds every whole number up to 2^53 exactly and these are
        // near 1.7 billion. The braces need the cast, because they do not allow a qint64 variable
        // to narrow to double implicitly.
        result.append({row.id, row.name, row.type, row.categories, row.tags, double(row.creationDate), modified});
    }
    return result;
}

// Returns the ids alone: the name, categories and dates of a withdrawn sound are not kept. These
// ids are fixed in the program, whereas FirebaseManager reads its own list of withdrawn ids from
// the database at each sync; neither list is filled from the other here.
const QStringList &deletedPreloadedSoundsIDs()
{
    // Built at the first call and shared by later ones, like the table in rows(), so the returned
    // reference stays valid while the program runs. An id has to be written exactly as it stood in
    // its row, upper case included, for a string comparison to find it.
    static const QStringList ids = {
        u"62DB6DCC-5EB3-4FF9-81D1-7C0169169CD4"_s, u"B61C9B3A-5115-4011-A9E8-A4BA48210F0D"_s,
        u"27D9E722-58E3-4272-9552-E67F2137E532"_s, u"9AF7A3DA-086A-40A5-A494-96152B395917"_s,
        u"1491ACD9-A3B3-47B2-8DF9-CC864E5D5E46"_s,
    };
    return ids;
}

} // namespace BuiltInSounds
