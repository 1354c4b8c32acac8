<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TMain_windows</name>
    <message>
        <source>Прогноз погоды</source>
        <translation>Weather Forecast</translation>
    </message>
    <message>
        <source>© 2026 Авторы программы</source>
        <translation>© 2026 The program&apos;s authors</translation>
    </message>
    <message>
        <source>Копировать прогноз</source>
        <translation>Copy Forecast</translation>
    </message>
    <message>
        <source>ВРЕМЯ ГОДА:</source>
        <translation>SEASON:</translation>
    </message>
    <message>
        <source>Весна</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Лето</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Осень</source>
        <translation>Autumn</translation>
    </message>
    <message>
        <source>Зима</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>СОСТОЯНИЕ ПОГОДЫ:</source>
        <translation>WEATHER NOW:</translation>
    </message>
    <message>
        <source>Хорошая</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Плохая</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>ДАВНО ЛИ СТОИТ ТАКАЯ ПОГОДА ?</source>
        <translation>HOW LONG HAS IT LASTED?</translation>
    </message>
    <message>
        <source>Недавно</source>
        <translation>Not long</translation>
    </message>
    <message>
        <source>Давно</source>
        <translation>A long time</translation>
    </message>
    <message>
        <source>ПОКАЗАНИЯ БАРОМЕТРА:</source>
        <translation>BAROMETER READINGS:</translation>
    </message>
    <message>
        <source>Падают</source>
        <translation>Falling</translation>
    </message>
    <message>
        <source>Растут</source>
        <translation>Rising</translation>
    </message>
    <message>
        <source>Не меняются</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>КАК МЕНЯЮТСЯ ЭТИ ПОКАЗАНИЯ?</source>
        <translation>HOW FAST ARE THEY CHANGING?</translation>
    </message>
    <message>
        <source>Быстро</source>
        <translation>Quickly</translation>
    </message>
    <message>
        <source>Медленно</source>
        <translation>Slowly</translation>
    </message>
    <message>
        <source>   Когда  после  достаточно   долгого   периода       
хорошей  погоды   барометр начинает быстро и  
непрерывно падать - это верный признак дождя.
   А. ЛЕСНОЙ &lt;&lt;Берёзовая роща&gt;&gt;
</source>
        <translation>When, after a long spell of fine weather,
the barometer begins to fall quickly
and steadily, it is a sure sign of rain.
   A. LESNOY &lt;&lt;The Birch Grove&gt;&gt;
</translation>
    </message>
    <message>
        <source>Плохая погода            </source>
        <translation>Bad weather</translation>
    </message>
    <message>
        <source>Хорошая погода           </source>
        <translation>Fair weather</translation>
    </message>
    <message>
        <source>Ливень или гроза         </source>
        <translation>Showers or thunderstorms</translation>
    </message>
    <message>
        <source>Сильный ветер            </source>
        <translation>Strong wind</translation>
    </message>
    <message>
        <source>Оттепель или снегопад    </source>
        <translation>Thaw or snowfall</translation>
    </message>
    <message>
        <source>Северный ветер или мороз </source>
        <translation>North wind or frost</translation>
    </message>
    <message>
        <source>продержится совсем      </source>
        <translation>will not last long</translation>
    </message>
    <message>
        <source>недолго (меньше суток). </source>
        <translation>(less than a day).</translation>
    </message>
    <message>
        <source>продержится несколько   </source>
        <translation>will last for several</translation>
    </message>
    <message>
        <source>дней.                   </source>
        <translation>days.</translation>
    </message>
    <message>
        <source>продержиться очень      </source>
        <translation>will last for a very</translation>
    </message>
    <message>
        <source>долго.                  </source>
        <translation>long time.</translation>
    </message>
    <message>
        <source>Возможно будет солнеч-  </source>
        <translation>Possibly sunny</translation>
    </message>
    <message>
        <source>ная погода.</source>
        <translation>weather.</translation>
    </message>
    <message>
        <source>Возможно будет ливень   </source>
        <translation>Possibly showers</translation>
    </message>
    <message>
        <source>или гроза.              </source>
        <translation>or thunderstorms.</translation>
    </message>
    <message>
        <source>Возможно будет сильный  </source>
        <translation>Possibly a strong</translation>
    </message>
    <message>
        <source>ветер.                  </source>
        <translation>wind.</translation>
    </message>
    <message>
        <source>Возможно будет оттепель.</source>
        <translation>Possibly a thaw.</translation>
    </message>
    <message>
        <source>Возможно будет снегопад.</source>
        <translation>Possibly snowfall.</translation>
    </message>
    <message>
        <source>Возможно будет северный </source>
        <translation>Possibly a north</translation>
    </message>
    <message>
        <source>Возможно будет мороз.   </source>
        <translation>Possibly frost.</translation>
    </message>
    <message>
        <source>После возможно будет    </source>
        <translation>Later, possibly</translation>
    </message>
    <message>
        <source>солнечная погода.       </source>
        <translation>sunny weather.</translation>
    </message>
    <message>
        <source>ливень или гроза.       </source>
        <translation>showers or thunderstorms.</translation>
    </message>
    <message>
        <source>сильный ветер.          </source>
        <translation>a strong wind.</translation>
    </message>
    <message>
        <source>оттепель.               </source>
        <translation>a thaw.</translation>
    </message>
    <message>
        <source>снегопад.               </source>
        <translation>snowfall.</translation>
    </message>
    <message>
        <source>северный ветер.         </source>
        <translation>a north wind.</translation>
    </message>
    <message>
        <source>мороз.                  </source>
        <translation>frost.</translation>
    </message>
    <message>
        <source>дождь.                  </source>
        <translation>rain.</translation>
    </message>
</context>
</TS>
