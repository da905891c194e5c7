<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>دسترس‌پذیری</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>افزودن عبارت</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>کارت</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>جلب توجه</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ببخشید!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>تبادل تخته‌ها (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>رنگ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>برچسب</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>متن گفتاری</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>انتخاب نماد</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>پاک کردن جمله</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>توصیف</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>مهم</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>چیز</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>آدم‌ها</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>مکان</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>پرسش</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>اجتماعی</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>کار</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ایجاد</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>حذف آخرین کلمه</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>راهنما</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>همیشه رایگان</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>همین حالا حمایت کنید</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ویرایش دکمه</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>حالت ویرایش</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN را وارد کنید</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>خروج از حالت ویرایش</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>نمایه صادر شد</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>صدور نمایه</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>از گالری</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>نمایش بزرگ</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>صفحه اصلی</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>پنهان کردن دکمه</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>دکمه‌های پنهان جای خود را نگه می‌دارند، پس چیزی جابه‌جا نمی‌شود.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>نمایه وارد شد</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>وارد کردن ناموفق بود</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>وارد کردن نمایه</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>پیامتان را بنویسید…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>صفحه‌کلید</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>این دستگاه برای این زبان صدایی ندارد. می‌توانید از تنظیمات سیستم یک صدا نصب کنید.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>جستجوی زبان</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>منوها به انگلیسی نمایش داده می‌شوند؛ کارت‌ها ترجمه شده‌اند.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>نمایه جدید</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>صدور تخته (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>تخته صادر شد</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>وارد کردن تخته (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>تخته به‌عنوان نمایه جدید وارد شد</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. روی نمادها بزنید – گفته می‌شوند و بالای صفحه جمع می‌شوند.
2. روی نوار جمله بزنید تا کل جمله گفته شود.
3. حالت ویرایش (آیکون قفل، PIN 7096): دکمه‌ها را تغییر دهید، عکس اضافه کنید، نمایه‌ها را مدیریت کنید.
4. همه‌چیز بدون اینترنت کار می‌کند – همگام‌سازی ابری اختیاری است.

Kalvo AAC برای همیشه رایگان است.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>بیایید حرف بزنیم!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>به Kalvo AAC خوش آمدید</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>باز کردن پوشه</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>صفحه بعد</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>صفحه قبل</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>لطفاً حساب کنید: {a} × {b} = ؟</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>برای بزرگ‌ترها</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>هنوز عبارتی ندارید. جمله‌هایی را که زیاد به کار می‌برید اضافه کنید — با یک ضربه گفته می‌شوند.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>عبارت‌های من</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>حالت ویرایش را از تغییرات ناخواسته محافظت می‌کند</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>نام نمایه</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>نمایه‌ها</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>حذف نماد</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>جستجوی نمادها</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>مدت نگه‌داشتن لمس</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>نشانه‌های صوتی</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ناشناس (از کلمه‌هایم یاد نگیر)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>زیر و بمی صدا</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>سرعت پویش</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>پویش با سوئیچ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ردیف‌ها یکی پس از دیگری برجسته می‌شوند. Space = بعدی، Enter = انتخاب. سوئیچ‌های بیرونی مثل همین کلیدها کار می‌کنند.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>نمایش برچسب زیر نمادها</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>گفتن فوری هر کلمه</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>سرعت گفتار</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>صدا</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>کد اشتراک‌گذاری</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>نمایش دوباره</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>گفتن جمله</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>همگام‌سازی انجام شد</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>همگام‌سازی ناموفق بود</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>بارگیری نسخه‌های ذخیره‌شده</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>بارگذاری این نمایه</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>با {email} وارد شده‌اید</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ورود</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>خروج</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ایجاد حساب</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>همگام‌سازی ابری (اختیاری)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>چه چیزی می‌خواهید اضافه کنید؟</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN اشتباه است</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>حذف نمایه</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>نمایه «{name}» همراه با تخته و عبارت‌هایش حذف شود؟ یک نسخه از آن نگه داشته می‌شود.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>به‌عنوان نمایه جدید</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>این فایل «{name}» را دارد که از قبل اینجا هست. آن را به‌عنوان نمایه جدید وارد می‌کنید یا نمایه موجود را با آن جایگزین می‌کنید؟ ابتدا یک نسخه از نمایه موجود ذخیره می‌شود.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>این نمایه از قبل اینجا هست</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>جایگزین کردن</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>آخرین نمایه را نمی‌توان حذف کرد.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>نمایه حذف شد</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>تغییر نام نمایه</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>بازگردانی</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» با نسخه ذخیره‌شده از {time} جایگزین شود؟ ابتدا وضعیت فعلی به‌صورت نسخه ذخیره می‌شود، پس می‌توان این کار را برگرداند.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>نسخه ذخیره‌شده بازگردانی شد</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>بازگردانی ناموفق بود</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>دکمه‌ها: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>نسخه‌های ذخیره‌شده</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>هنوز نسخه ذخیره‌شده‌ای نیست. کمی پس از هر تغییر یک نسخه ذخیره می‌شود.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>دکمهٔ «{name}» حذف شود؟ با واگرد برمی‌گردد.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>صفحهٔ «{name}» و همهٔ محتوای آن هم حذف شود</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>تغییر ذخیره نشد. صفحه همان‌طور که بود مانده است.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>واگرد</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>انجام دوباره</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>این صفحه هیچ خانهٔ خالی ندارد. چیزی جای‌گذاری نشد.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>انتقال به صفحه…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>تغییر PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN فعلی</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN جدید</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>تکرار PIN جدید</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN جدید ۴ تا ۸ رقم دارد.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>دو PIN جدید یکسان نیستند.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN تغییر کرد.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>تعداد PINهای اشتباه زیاد است. پس از {seconds} ثانیه دوباره امتحان کنید.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>حالت ویرایش تا {seconds} ثانیهٔ دیگر تمام می‌شود</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>ماندن در حالت ویرایش</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>اندازهٔ شبکه</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>ردیف‌ها</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>ستون‌ها</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>صفحه‌ای که باز می‌کند</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>صفحهٔ جدید</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>نام صفحه</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>گوش دادن</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>پوشه نمی‌تواند صفحه‌ای را که روی آن است باز کند.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>آن صفحه دیگر وجود ندارد.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>وقتی این دکمه دیگر صفحهٔ «{name}» را باز نکند، هیچ چیز دیگری به آن نمی‌رسد.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>جنسیت گوینده</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>تعیین نشده</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>زن</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>مرد</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» به‌عنوان نمایه جدید وارد شود؟</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>چاپ تخته</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>همه صفحه‌ها</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>صفحهٔ نمایش‌داده‌شده</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>کاغذ</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>خانه‌ها مانند صفحه‌نمایش</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>هر صفحه در یک برگه</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>← {page}، برگهٔ {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>تخته به‌صورت PDF ذخیره شد</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>چاپ تخته ممکن نشد</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>گزارش استفاده</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>۷ روز</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>۳۰ روز</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>پرکاربردترین واژه‌ها</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>واژه‌ها در روز</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>از صفحهٔ اصلی: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>واژه‌های تخته که هرگز استفاده نشده‌اند</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>صدور CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>پاک کردن گزارش</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>گزارش استفادهٔ این نمایه پاک شود؟ این کار برگشت‌پذیر نیست.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>گزارش استفاده پاک شد</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>حالت ناشناس روشن است: واژه‌ها ثبت نمی‌شوند.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>در این بازه واژه‌ای نیست.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>پیام‌های اخیر</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>ذخیره به‌عنوان عبارت</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>در عبارت‌های شما ذخیره شد</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>ویرایش عبارت</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>انتقال به بالا</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>انتقال به پایین</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>ترتیب پویش</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>اول ردیف‌ها، سپس موارد</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>یک مورد در هر بار</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>مکث پس از انتخاب</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>شروع پویش با اولین فشار کلید</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>انتخاب با نگه داشتن نشانگر</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>برجسته‌سازی بسیار واضح</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>این زبان با صفحه‌کلید رایانه و روش ورودی آن نوشته می‌شود.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>فاصله</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>پس‌بَر</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>سرور ابری…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>نشانی پروژه</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>کلید عمومی</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>هیچ سرور ابری تنظیم نشده است.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>نشانی باید با https://‎ شروع شود (http://‎ فقط برای این رایانه).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>سرور پاسخ نمی‌دهد.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>این سرور ابری Kalvo نیست یا کلید نادرست است.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>باز کردن با کد…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>کد اشتراک‌گذاری ۸ حرف و رقم دارد.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>هیچ نسخه‌ای این کد را ندارد.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>کد اشتراک‌گذاری جدید</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>نسخهٔ «{name}» از ابر حذف شود؟ کد اشتراک‌گذاری آن دیگر کار نمی‌کند.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>دسته‌بندی</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>ترتیب کلیدهای حروف</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>الفبایی</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>پرکاربردترین‌ها اول</translation>
    </message>
</context>
</TS>
