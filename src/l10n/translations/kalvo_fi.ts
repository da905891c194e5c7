<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Esteettömyys</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Lisää lause</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kortti</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Pyydä huomiota</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Anteeksi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Taulujen siirto (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Teksti</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Puhuttava teksti</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Valitse symboli</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tyhjennä lause</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tärkeä</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Asia</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ihmiset</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Sijainti</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Kysymys</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosiaalinen</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Toiminta</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Luo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Poista viimeinen sana</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Ohjeet</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Aina ilmainen</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tue nyt</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Muokkaa painiketta</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Muokkaustila</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Anna PIN-koodi</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Poistu muokkaustilasta</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profiili viety</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Vie profiili</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galleriasta</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Näytä isona</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Etusivu</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Piilota painike</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Piilotetut painikkeet pitävät paikkansa, joten mikään ei siirry.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profiili tuotu</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Tuonti epäonnistui</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Tuo profiili</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Kirjoita viestisi…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Tässä laitteessa ei ole ääntä tälle kielelle. Voit asentaa sellaisen järjestelmän asetuksista.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Hae kieltä</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Valikot näkyvät englanniksi; kortit on käännetty.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Uusi profiili</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Vie taulu (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Taulu viety</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Tuo taulu (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Taulu tuotu uutena profiilina</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Napauta symboleita – ne luetaan ääneen ja kerätään ylös.
2. Napauta lausepalkkia, niin koko lause luetaan ääneen.
3. Muokkaustila (lukkokuvake, PIN 7096): muuta painikkeita, lisää kuvia, hallitse profiileja.
4. Kaikki toimii ilman verkkoyhteyttä – pilvisynkronointi on valinnainen.

Kalvo AAC on aina ilmainen.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Jutellaan!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Tervetuloa Kalvo AAC:hen</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Laske: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Aikuisille</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ei vielä lauseita. Lisää usein käyttämäsi lauseet – yksi napautus lukee ne ääneen.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Omat lauseet</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Suojaa muokkaustilaa vahingossa tehdyiltä muutoksilta</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profiilin nimi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiilit</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Poista symboli</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Hae symboleita</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Kosketuksen pitoaika</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Äänivihjeet</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (älä opi sanoistani)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Äänenkorkeus</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skannausnopeus</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kytkinskannaus</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rivit korostuvat yksi kerrallaan. Välilyönti = seuraava, Enter = valitse. Ulkoiset kytkimet toimivat kuten nämä näppäimet.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Näytä tekstit symbolien alla</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Lue jokainen sana heti ääneen</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Puhenopeus</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ääni</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Jakokoodi</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Näytä uudelleen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Lue lause ääneen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkronointi valmis</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Sähköposti</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkronointi epäonnistui</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Lataa varmuuskopiot</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Lähetä tämä profiili pilveen</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Kirjautunut: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Luo tili</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Pilvisynkronointi (valinnainen)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Mitä haluat lisätä?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Väärä PIN-koodi</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Poista profiili</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Poistetaanko profiili ”{name}” tauluineen ja lauseineen? Siitä säilytetään varmuuskopio.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Uutena profiilina</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Tiedostossa on ”{name}”, joka on jo täällä. Haluatko tuoda sen uutena profiilina vai korvata sillä nykyisen? Nykyisestä tehdään ensin varmuuskopio.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Tämä profiili on jo täällä</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Viimeistä profiilia ei voi poistaa.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profiili poistettu</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Nimeä profiili uudelleen</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Korvataanko ”{name}” varmuuskopiolla ajalta {time}? Nykyisestä tilasta tehdään ensin varmuuskopio, joten tämän voi perua.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Varmuuskopio palautettu</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Palautus epäonnistui</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Painikkeet: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Varmuuskopiot</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Varmuuskopioita ei vielä ole. Sellainen tehdään pian jokaisen muutoksen jälkeen.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Poistetaanko painike ”{name}”? Kumoa tuo sen takaisin.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Poista myös sivu ”{name}” ja kaikki sen sisältö</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Muutosta ei voitu tallentaa. Taulu on ennallaan.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Tällä sivulla ei ole vapaata ruutua. Mitään ei liitetty.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Siirrä sivulle…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Vaihda PIN-koodi</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Nykyinen PIN-koodi</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Uusi PIN-koodi</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Uusi PIN-koodi uudelleen</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Uudessa PIN-koodissa on 4–8 numeroa.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Uudet PIN-koodit eivät ole samat.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-koodi on vaihdettu.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Liian monta väärää PIN-koodia. Yritä uudelleen {seconds} s kuluttua.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Muokkaustila päättyy {seconds} s kuluttua</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Pysy muokkaustilassa</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ruudukon koko</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rivit</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Avaa sivun</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Uusi sivu</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Sivun nimi</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Kuuntele</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Kansio ei voi avata sivua, jolla se on.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Sivua ei ole enää olemassa.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kun tämä painike ei enää avaa sivua ”{name}”, sinne ei johda mikään muu.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Puhujan sukupuoli</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ei asetettu</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Nainen</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Mies</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Tuodaanko ”{name}” uutena profiilina?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Tulosta taulu</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Kaikki sivut</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Näytetty sivu</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Paperi</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Ruudut kuten näytöllä</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Jokainen sivu yhdelle arkille</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, arkki {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Taulu tallennettu PDF-tiedostoksi</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Taulua ei voitu tulostaa</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Käyttöraportti</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 päivää</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 päivää</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Käytetyimmät sanat</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Sanoja päivässä</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Aloitussivulta: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Taulun sanat, joita ei ole käytetty</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Vie CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Tyhjennä loki</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Tyhjennetäänkö tämän profiilin käyttöloki? Toimintoa ei voi perua.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Käyttöloki tyhjennetty</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Incognito on päällä: sanoja ei tallenneta.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Ei sanoja tällä jaksolla.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Viimeisimmät viestit</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Tallenna lauseeksi</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Tallennettu omiin lauseisiisi</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Muokkaa lausetta</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Siirrä ylös</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Siirrä alas</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skannausjärjestys</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Ensin rivit, sitten kohteet</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Yksi kohde kerrallaan</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Tauko valinnan jälkeen</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Aloita skannaus ensimmäisestä kytkimen painalluksesta</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Valinta osoitinta pitämällä</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Pois</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Hyvin näkyvä korostus</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Tätä kieltä kirjoitetaan tietokoneen näppäimistöllä ja sen syöttötavalla.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Askelpalautin</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Vaihto</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Pilvipalvelin…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projektin osoite</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Julkinen avain</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Pilvipalvelinta ei ole määritetty.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Osoitteen on alettava https:// (http:// vain tälle tietokoneelle).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Palvelin ei vastaa.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Tämä ei ole Kalvon pilvipalvelin, tai avain on väärä.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Avaa koodilla…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Jakokoodissa on 8 kirjainta ja numeroa.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Millään varmuuskopiolla ei ole tätä koodia.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Uusi jakokoodi</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Poistetaanko varmuuskopio ”{name}” pilvestä? Sen jakokoodi lakkaa toimimasta.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Kirjainnäppäinten järjestys</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Aakkosjärjestys</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Yleisimmät ensin</translation>
    </message>
</context>
</TS>
